#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/temp_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dravik::testing::isolate_test_environment();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

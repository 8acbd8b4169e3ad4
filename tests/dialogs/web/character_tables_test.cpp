// The four character tables as the browser reads them: every row's first cell has an id, "&" and
// that id decode (by the browser's own reader) to exactly the cell's character, and DejaVu Sans,
// the font the tables ask for, draws every one of them.
#include <gtest/gtest.h>

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QUrl>

#include <chrono>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// For each row: what is wrong with it, or nothing; then, after a line "chars", every first
// cell's text.
constexpr const char* check_rows = R"(
(function () {
  var reader = document.createElement('textarea');
  var faults = [], chars = [];
  var rows = document.querySelectorAll('tr');
  for (var r = 0; r < rows.length; ++r) {
    var cell = rows[r].cells[0];
    if (!cell.id) { faults.push('row ' + r + ' has no id'); continue; }
    if (cell.children.length) faults.push(cell.id + ' has a nested element');
    reader.innerHTML = '&' + cell.id;
    if (reader.value !== cell.textContent) faults.push(cell.id + ' decodes to ' + JSON.stringify(reader.value));
    chars.push(cell.textContent);
  }
  return JSON.stringify({rows: rows.length, faults: faults, chars: chars.join('')});
})()
)";

TEST(character_tables, every_row_answers_its_own_character_and_dejavu_sans_draws_it) {
    QFont dejavu(QStringLiteral("DejaVu Sans"));
    const QRawFont font = QRawFont::fromFont(dejavu);
    ASSERT_EQ(font.familyName(), QStringLiteral("DejaVu Sans")) << "fonts-dejavu-core is not installed";
    web_view view;
    for (const char* name : {"tradechmap.html", "specialchmap.html", "symbolchmap.html", "latinchmap.html"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(DRAVIK_PROGRAM_DATA "/configuration/") + QString::fromUtf8(name);
        ASSERT_TRUE(view.load_and_wait(QUrl::fromLocalFile(path).toString().toStdString(), dravik::testing::hang_limit));
        const std::optional<std::string> answer = view.run_script_and_wait(check_rows, dravik::testing::hang_limit);
        ASSERT_TRUE(answer);
        const QJsonObject found = QJsonDocument::fromJson(QByteArray::fromStdString(*answer)).object();
        EXPECT_GT(found["rows"].toInt(), 10);
        const QJsonArray faults = found["faults"].toArray();
        EXPECT_TRUE(faults.isEmpty()) << QJsonDocument(faults).toJson().toStdString();
        for (const char32_t c : found["chars"].toString().toStdU32String())
            EXPECT_TRUE(font.supportsCharacter(static_cast<uint>(c))) << "U+" << std::hex << static_cast<uint>(c);
    }
}

TEST(character_tables, the_latin_table_holds_every_character_from_160_to_255) {
    web_view view;
    const QString path = QStringLiteral(DRAVIK_PROGRAM_DATA "/configuration/latinchmap.html");
    ASSERT_TRUE(view.load_and_wait(QUrl::fromLocalFile(path).toString().toStdString(), dravik::testing::hang_limit));
    const std::optional<std::string> codes = view.run_script_and_wait(
        "Array.from(document.querySelectorAll('tr > td:first-child'))"
        ".map(function (c) { return c.textContent.codePointAt(0); }).join(',')", dravik::testing::hang_limit);
    ASSERT_TRUE(codes);
    QStringList expected;
    for (int c = 160; c <= 255; ++c) expected << QString::number(c);
    EXPECT_EQ(QString::fromStdString(*codes), expected.join(u','));
}

}  // namespace
}  // namespace dravik

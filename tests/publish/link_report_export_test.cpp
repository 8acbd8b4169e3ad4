/*
 * Writes link reports as workbooks and as SQLite databases, then reads them back by independent
 * means to check their contents. Workbooks are unpacked and parsed into a map from sheet row to
 * cells, and databases are queried through a small read-only wrapper. Both kinds start from the
 * same three result rows, whose middle one is an error, so a filtered report has a gap to show.
 * The last test covers targets that cannot be written.
 */
#include "publish/link_report_export.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using sheet = std::map<int, std::vector<std::string>>;  // sheet row -> its seven cells

// The icon keeps its default in each row built here, so the choice between ok and erroneous rows
// cannot come from it.
result_row row_of(const std::string& link, const std::string& status, const std::string& type = "") {
    result_row row;
    row.link = link;
    row.sub_items[result_row::status] = status;
    row.sub_items[result_row::type] = type;
    return row;
}

// The workbook's "sheet1" as text: the package is unpacked by Python's zipfile, the sheet and
// its shared strings read with pugixml.
sheet read_workbook(const std::string& path) {
    testing::temp_folder unpacked;
    const std::string command = "/usr/bin/python3 -c \"import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])\" '" +
                                path + "' '" + unpacked.path() + "'";
    // The script exits with a failure if the file is no zip package, and throwing here makes that
    // plain instead of leaving later parsing to find no cells.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("not a zip package: " + path);
    pugi::xml_document workbook;
    workbook.load_file(unpacked.file("xl/workbook.xml").c_str());
    // local-name() matches the element with or without a namespace prefix.
    if (std::string(workbook.select_node("//*[local-name()='sheet']").node().attribute("name").value()) != "sheet1")
        throw std::runtime_error("no sheet1");
    std::vector<std::string> strings;
    pugi::xml_document shared;
    shared.load_file(unpacked.file("xl/sharedStrings.xml").c_str());
    // Kept in document order, because cells refer to these strings by their index.
    for (const pugi::xpath_node& si : shared.select_nodes("//*[local-name()='si']")) strings.push_back(si.node().child_value("t"));
    pugi::xml_document worksheet;
    worksheet.load_file(unpacked.file("xl/worksheets/sheet1.xml").c_str());
    sheet cells;
    for (const pugi::xpath_node& c : worksheet.select_nodes("//*[local-name()='c']")) {
        const std::string ref = c.node().attribute("r").value();
        // One column letter is enough for the seven columns A to G: C4 gives column 2 and row 4.
        const int column = ref[0] - 'A';
        const int row = std::stoi(ref.substr(1));
        std::vector<std::string>& line = cells[row];
        // Cells absent from the sheet stay as empty strings, so each row that is read compares as
        // seven cells. A sheet row without any cell gets no entry in the map.
        line.resize(7);
        // The cell's value is an index into the shared strings, not the text itself; at() throws
        // if it points past them.
        line[static_cast<std::size_t>(column)] = strings.at(std::stoul(c.node().child_value("v")));
    }
    return cells;
}

const std::vector<std::string> captions = {"URL", "STATUS", "TAG", "TITLE", "TYPE", "LAST MODIFIED", "RETRIES"};

struct link_report_export_test : ::testing::Test {
    testing::temp_folder folder;
    const result_rows rows = {row_of("a.html", "OK", "text/html"), row_of("b.html", "File Not Found"),
                              row_of("c.gif", "OK", "image/gif")};
};

TEST_F(link_report_export_test, workbook_rows_stay_at_their_place_and_left_out_ones_stay_empty) {
    const std::string path = folder.file("report.data");  // any name: the content is a workbook
    ASSERT_TRUE(write_link_workbook(path, rows, report_rows::ok).ok);
    sheet read = read_workbook(path);
    EXPECT_EQ(read[1], captions);
    EXPECT_EQ(read[2], (std::vector<std::string>{"a.html", "OK", "", "", "text/html", "", ""}));
    // Asked with count, because read[3] would itself add the missing row. Row 3 belongs to b.html,
    // which the ok report leaves out, and c.gif still stays in row 4.
    EXPECT_EQ(read.count(3), 0u);
    EXPECT_EQ(read[4], (std::vector<std::string>{"c.gif", "OK", "", "", "image/gif", "", ""}));

    ASSERT_TRUE(write_link_workbook(path, rows, report_rows::erroneous).ok);
    read = read_workbook(path);
    // The header and row 3. The size is taken before indexing, which could add a row.
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read[3], (std::vector<std::string>{"b.html", "File Not Found", "", "", "", "", ""}));

    ASSERT_TRUE(write_link_workbook(path, rows, report_rows::all).ok);
    EXPECT_EQ(read_workbook(path).size(), 4u);
}

TEST_F(link_report_export_test, unchecked_rows_are_erroneous_and_no_rows_give_the_header_alone) {
    const std::string path = folder.file("report.xlsx");
    // A row that has not been checked goes into the erroneous report too, not just one whose check
    // failed.
    ASSERT_TRUE(write_link_workbook(path, {row_of("x", "Not Cheched yet")}, report_rows::erroneous).ok);
    EXPECT_EQ(read_workbook(path)[2][0], "x");
    ASSERT_TRUE(write_link_workbook(path, {}, report_rows::all).ok);
    const sheet read = read_workbook(path);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(1), captions);
}

// Owns the connection and closes it on destruction. The result of opening is not looked at here; a
// database that cannot be read shows up as an exception from query.
struct database_reader {
    sqlite3* db = nullptr;
    explicit database_reader(const std::string& path) { sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr); }
    ~database_reader() { sqlite3_close(db); }
    std::vector<std::vector<std::string>> query(const char* sql) const {
        std::vector<std::vector<std::string>> found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> line;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                // SQLite returns a null pointer for a NULL column, so NULL and empty text look the
                // same to these tests.
                line.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            found.push_back(line);
        }
        // The statement must be finalized before the destructor runs, since sqlite3_close refuses
        // a connection that still has statements.
        sqlite3_finalize(statement);
        return found;
    }
};

TEST_F(link_report_export_test, database_holds_every_row_in_order_numbered_from_one) {
    const std::string path = folder.file("links.sqlite");
    ASSERT_TRUE(write_link_database(path, rows).ok);
    const database_reader read(path);
    std::vector<std::string> columns;
    // The table name contains a space, so it is passed as a string here and put in double quotes
    // in the queries below.
    for (const auto& column : read.query("SELECT name FROM pragma_table_info('All links')")) columns.push_back(column[0]);
    EXPECT_EQ(columns, (std::vector<std::string>{"URL", "Status", "Tag", "Title", "Type", "Last Modified", "Retries", "ID"}));
    EXPECT_EQ(read.query("SELECT ID, URL, Status, Type, Tag FROM \"All links\" ORDER BY ID"),
              (std::vector<std::vector<std::string>>{{"1", "a.html", "OK", "text/html", ""},
                                                     {"2", "b.html", "File Not Found", "", ""},
                                                     {"3", "c.gif", "OK", "image/gif", ""}}));
    // ID is numbered by the database itself.
    EXPECT_NE(read.query("SELECT sql FROM sqlite_master WHERE name = 'All links'")[0][0].find("AUTOINCREMENT"),
              std::string::npos);
}

TEST_F(link_report_export_test, database_of_no_rows_has_the_table_and_no_records) {
    const std::string path = folder.file("empty.sqlite");
    ASSERT_TRUE(write_link_database(path, {}).ok);
    EXPECT_EQ(database_reader(path).query("SELECT COUNT(*) FROM \"All links\"")[0][0], "0");
}

TEST_F(link_report_export_test, a_target_that_cannot_be_written_fails_and_leaves_an_old_file_whole) {
    // Neither no nor such exists in the folder, and the writer is expected to report this rather
    // than create them.
    const std::string missing_folder = folder.file("no/such/report.xlsx");
    const file_write_result into_nowhere = write_link_workbook(missing_folder, rows, report_rows::all);
    EXPECT_FALSE(into_nowhere.ok);
    EXPECT_FALSE(into_nowhere.error.empty());

    const std::string locked = folder.write("locked.sqlite", "old contents");
    ::chmod(locked.c_str(), 0444);
    // The folder itself stays writable, so a writer that replaced the file by renaming a new one
    // over it could succeed; both must respect the file's own permission.
    EXPECT_FALSE(write_link_database(locked, rows).ok);
    EXPECT_FALSE(write_link_workbook(locked, rows, report_rows::all).ok);
    EXPECT_EQ(testing::read_file_bytes(locked), "old contents");
}

}  // namespace
}  // namespace dravik

// Writing a link check's result rows as a spreadsheet workbook or as a database file.
#pragma once

#include <string>

#include "publish/link_result_rows.h"
#include "shared/file_replace.h"

namespace dravik {

// Which rows a workbook holds: every row, the rows whose status is exactly "OK", or the others.
enum class report_rows { all, ok, erroneous };

// A workbook whose sheet "sheet1" holds the seven column captions in row 1 and result row i in
// row i + 1; rows the choice leaves out stay empty. Whatever `path` is called, it holds .xlsx.
file_write_result write_link_workbook(const std::string& path, const result_rows& rows, report_rows which);

// A database file with the table "All links": URL, Status, Tag, Title, Type, Last Modified and
// Retries of every row, in row order, numbered by its ID column.
file_write_result write_link_database(const std::string& path, const result_rows& rows);

}  // namespace dravik

// A database file of the .mdb format, read whole through libmdb into a SQLite database in
// memory: the user's tables under their own names, with their integers, reals, texts, dates and
// nulls. The file's stored queries are not read; queries run in SQLite's dialect.
#pragma once

#include <string>

#include "tables/tabular_database.h"

namespace dravik {

opened_database open_mdb_database(const std::string& path);

}  // namespace dravik

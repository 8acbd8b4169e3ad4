#include "tables/sqlite_database.h"

#include <sqlite3.h>

#include <array>
#include <charconv>

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace dravik {

namespace {

// A connection is used by one thread at a time (the work's, then the window's), and the one call
// that comes from another thread meanwhile, sqlite3_interrupt, takes no lock: the lock the engine
// would take and leave on every value read cost a sixth of an import's time.
constexpr int unlocked_connection = SQLITE_OPEN_NOMUTEX;

std::string engine_error(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool declared_as_date(const char* declared) {
    if (!declared) return false;
    const QString type = QString::fromUtf8(declared).toUpper();
    return type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME"));
}

// A date stored as text in a date column, written as the user's regional settings write dates;
// a text that is no date stays as it is.
std::string date_text(const std::string& stored) {
    const QString text = QString::fromStdString(stored);
    const QLocale locale = QLocale::system();
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid()) {
        QString time_format = locale.timeFormat(QLocale::LongFormat);
        time_format.remove(QLatin1Char('t'));  // a stored date carries no time zone
        const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
        if (moment.time() == QTime(0, 0)) return date.toStdString();
        return (date + QLatin1Char(' ') + locale.toString(moment.time(), time_format.trimmed())).toStdString();
    }
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid()) return locale.toString(day, QLocale::ShortFormat).toStdString();
    return stored;
}

// Reads a value into `value`, whose text keeps its room from the row before: a table of many rows
// allocates nothing per value. `locale` is the user's, read once per statement.
void read_value(sqlite3_stmt* row, int column, bool date_column, const QLocale& locale, database_value& value) {
    value.bytes = 0;
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        value.what = database_value::kind::null;
        value.text.clear();
        return;
    case SQLITE_INTEGER: {
        value.what = database_value::kind::text;
        std::array<char, 24> digits{};
        const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), sqlite3_column_int64(row, column));
        value.text.assign(digits.data(), end);
        return;
    }
    case SQLITE_FLOAT:
        value.what = database_value::kind::text;
        value.text = locale.toString(sqlite3_column_double(row, column), 'g', QLocale::FloatingPointShortest).toStdString();
        return;
    case SQLITE_TEXT: {
        value.what = database_value::kind::text;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        value.text.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        if (date_column) value.text = date_text(value.text);
        return;
    }
    default:
        value.what = database_value::kind::no_text;
        value.text.clear();
        value.bytes = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    }
}

struct statement {
    sqlite3_stmt* handle = nullptr;
    ~statement() { sqlite3_finalize(handle); }
};

std::string each_statement_row(sqlite3* db, const std::string& sql, bool refuse_changes, const database_rows& into) {
    statement query;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &query.handle, nullptr) != SQLITE_OK)
        return engine_error(db);
    if (!query.handle) return "The query holds no statement.";  // only blanks or a comment
    if (refuse_changes && !sqlite3_stmt_readonly(query.handle)) return "The query would change the database.";
    const int columns = sqlite3_column_count(query.handle);
    std::vector<std::string> names;
    std::vector<bool> date_columns;
    for (int column = 0; column < columns; ++column) {
        const char* name = sqlite3_column_name(query.handle, column);
        names.emplace_back(name ? name : "");
        date_columns.push_back(declared_as_date(sqlite3_column_decltype(query.handle, column)));
    }
    into.columns(names);
    const QLocale locale = QLocale::system();
    int step = SQLITE_ROW;
    std::vector<database_value> row(static_cast<std::size_t>(columns));
    while ((step = sqlite3_step(query.handle)) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<std::size_t>(column);
            read_value(query.handle, column, date_columns[at], locale, row[at]);
        }
        into.row(row);
    }
    if (step == SQLITE_DONE) return "";
    return engine_error(db);
}

database_answer run_statement(sqlite3* db, const std::string& sql, bool refuse_changes) {
    return collected_answer([&](const database_rows& into) { return each_statement_row(db, sql, refuse_changes, into); });
}

// An attached file could be created or written through a query; none is ever needed. A file
// another program holds locked is waited for a little, never for long.
void guard(sqlite3* db) {
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_busy_timeout(db, 2000);
}

// A file larger than the default page cache (2 MB) was read again through the system on every
// import of it. The cache grows only as pages are read; mapping the file instead would crash the
// program should another one cut the file short meanwhile.
void widen_cache(sqlite3* db) { sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr); }

}  // namespace

std::string quoted_identifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

std::unique_ptr<sqlite_database> sqlite_database::open_file(const std::string& path) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | unlocked_connection, nullptr);
    std::unique_ptr<sqlite_database> database(new sqlite_database(db));
    if (result != SQLITE_OK) {
        database->error_ = engine_error(db);
        return database;
    }
    guard(db);
    widen_cache(db);
    database->seal();
    return database;
}

std::unique_ptr<sqlite_database> sqlite_database::in_memory() {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | unlocked_connection, nullptr);
    std::unique_ptr<sqlite_database> database(new sqlite_database(db));
    if (result != SQLITE_OK) database->error_ = engine_error(db);
    else guard(db);
    return database;
}

sqlite_database::~sqlite_database() { sqlite3_close_v2(db_); }

// Reading the schema is the first real read of the file: a file that is no database, is
// encrypted, truncated or locked fails here.
void sqlite_database::seal() {
    const database_answer listed = run_statement(
        db_, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", false);
    if (listed.failed()) {
        error_ = listed.error;
        return;
    }
    tables_.clear();
    for (const auto& row : listed.rows) tables_.push_back(row.front().text);
}

database_answer sqlite_database::fields(const std::string& table) {
    database_answer info = run_statement(db_, "PRAGMA table_info(" + quoted_identifier(table) + ")", false);
    database_answer answer;
    answer.error = info.error;
    for (const auto& row : info.rows)
        if (row.size() > 1) answer.columns.push_back(row[1].text);
    return answer;
}

// sqlite3_interrupt is lost when it comes before the statement starts; the engine's progress
// callback sees a stop whenever it comes.
std::string sqlite_database::run_each(const std::string& sql, const database_rows& into, const std::atomic<bool>* stop) {
    if (!stop) return each_statement_row(db_, sql, true, into);
    sqlite3_progress_handler(
        db_, 1000, [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(stop));
    // Taken away also when a row's memory cannot be had: the flag dies with the reading.
    struct handler_removal {
        sqlite3* db;
        ~handler_removal() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
    } removal{db_};
    return each_statement_row(db_, sql, true, into);
}

// The one call of the engine that is safe from another thread while a statement runs.
void sqlite_database::interrupt() { sqlite3_interrupt(db_); }

}  // namespace dravik

/*
 * Runs SQLite work as jobs on the disk worker and posts each outcome to the loop. open and
 * transact both go through submit, which turns exceptions into result.error, so the callback is
 * called on failure too. The connection is created and used inside those jobs; if the first open
 * fails it stays empty and transact reports an error.
 */
#include "platform/io/SqlDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/Handle.h"

namespace platform {

using Rows = std::vector<SqlResult::Row>;

class SqlDatabase::Connection {
public:
  explicit Connection(const std::string& path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, as sqlite3_open may hand back a handle even on failure, which must
    // be closed and holds the message.
    database.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, busyTimeout);
    // Checked before the first write, so that a damaged file stays as it was found.
    if (run("PRAGMA quick_check(1)") != Rows{{"ok"}})
      throw std::runtime_error("the file is damaged");
    if (sqlite3_db_readonly(opened, "main") != 0) throw std::runtime_error("the file is read-only");
    run("PRAGMA synchronous = FULL");
  }

  // Applies all statements or none and returns the rows of the last one; an empty list gives no
  // rows.
  Rows transact(const std::vector<SqlStatement>& statements) {
    Rows rows;
    try {
      run("BEGIN");
      for (const SqlStatement& statement : statements) {
        rows = run(statement.text, statement.parameters);
      }
      run("COMMIT");
    } catch (...) {
      // Its own failure is ignored, as SQLite may have ended the transaction already, and the
      // first error is the one rethrown.
      attempt("ROLLBACK");
      throw;
    }
    // The change of journal rewrites the header, so it waits until the file has proved to be ours.
    if (!usesWal && sqlite3_total_changes(database.get()) > 0)
      usesWal = attempt("PRAGMA journal_mode = WAL");
    return rows;
  }

private:
  static constexpr int busyTimeout = 1000;

  bool attempt(const char* text) {
    return sqlite3_exec(database.get(), text, nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  Rows run(const std::string& text, const std::vector<std::string>& parameters = {}) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database.get(), text.c_str(), -1, &prepared, nullptr));
    const Handle<sqlite3_stmt, sqlite3_finalize> owner(prepared);
    for (int place = 1; const std::string& value : parameters) {
      // SQLITE_STATIC makes no copy, so the parameters must outlive the statement, which owner
      // finalizes before run returns. Places count from 1.
      check(sqlite3_bind_text(prepared, place++, value.data(), static_cast<int>(value.size()),
                              SQLITE_STATIC));
    }
    Rows rows;
    while (check(sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(rowOf(prepared));
    return rows;
  }

  static SqlResult::Row rowOf(sqlite3_stmt* statement) {
    SqlResult::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& value : row) {
      // A null column leaves its value unset, unlike an empty text. The text is fetched before its
      // byte count, because fetching may convert it.
      if (const unsigned char* text = sqlite3_column_text(statement, column)) {
        value.emplace(text, text + sqlite3_column_bytes(statement, column));
      }
      ++column;
    }
    return row;
  }

  int check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    throw std::runtime_error(sqlite3_errmsg(database.get()));
  }

  Handle<sqlite3, sqlite3_close> database;
  bool usesWal = false;
};

SqlDatabase::SqlDatabase(EventLoop& eventLoop, Worker& diskWorker,
                         const std::filesystem::path& file)
    : loop(eventLoop), disk(diskWorker), path(file) {}

SqlDatabase::~SqlDatabase() {
  // Queued jobs use this object; the posted callbacks hold copies and may run later.
  disk.waitUntilIdle();
}

void SqlDatabase::open(Callback done) {
  submit(
      [this] {
        connection = std::make_unique<Connection>(path);
        return Rows{};
      },
      std::move(done));
}

void SqlDatabase::transact(std::vector<SqlStatement> statements, Callback done) {
  submit(
      [this, statements = std::move(statements)] {
        if (!connection) throw std::runtime_error("the database is not open");
        return connection->transact(statements);
      },
      std::move(done));
}

void SqlDatabase::submit(std::function<Rows()> job, Callback done) {
  disk.enqueue([this, job = std::move(job), done = std::move(done)] {
    SqlResult result;
    try {
      result.rows = job();
    } catch (const std::exception& error) {
      result.error = path + ": " + error.what();
    }
    loop.post([done, result] { done(result); });
  });
}

}  // namespace platform

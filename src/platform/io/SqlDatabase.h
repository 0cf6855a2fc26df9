#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Worker.h"

namespace platform {

struct SqlStatement {
  std::string text;
  std::vector<std::string> parameters;
};

struct SqlResult {
  using Row = std::vector<std::optional<std::string>>;

  std::vector<Row> rows;
  std::optional<std::string> error;  ///< Names the file. If set, nothing has been changed.
};

/// A database file. Requests run off the loop in the order made, and are answered on it.
class SqlDatabase {
public:
  using Callback = std::function<void(const SqlResult&)>;

  SqlDatabase(EventLoop& eventLoop, Worker& diskWorker, const std::filesystem::path& file);
  ~SqlDatabase();

  /// Opens or creates the file. One that is damaged or cannot be written is an error.
  void open(Callback done);

  /// Runs the statements as one transaction, which is on disk when `done` is called.
  void transact(std::vector<SqlStatement> statements, Callback done);

private:
  class Connection;

  void submit(std::function<std::vector<SqlResult::Row>()> job, Callback done);

  EventLoop& loop;
  Worker& disk;
  std::string path;
  std::unique_ptr<Connection> connection;  // Touched only by the worker.
};

}  // namespace platform

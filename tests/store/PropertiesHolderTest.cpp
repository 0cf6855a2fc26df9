/*
 * Checks how the store keeps properties in its SQLite file when writes fail or the file is
 * unusable. Requests are made inside app->run(), as one turn of the application, and the tests
 * then read the file with SQL of their own to see what really arrived. Failed writes must be kept
 * and tried again as time passes, and a refused start must leave the file as it was.
 */
#include <sys/resource.h>

#include <csignal>

#include "fixtures/CasinoTest.h"

namespace casino {
namespace {

/// No file can grow while this lives, as on a disk that is full.
class FullDisk {
public:
  FullDisk() {
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual);
    // Keeping the hard limit is what allows the destructor to raise the soft one again without
    // privileges.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
  rlimit usual{};
};

class Store : public CasinoTest {
protected:
  static PropertiesHolder& store() { return PropertiesHolder::instance(); }

  void expectRefusal(const std::string& file, const std::string& cause) {
    const std::string before = storage.read("properties.db");
    EXPECT_THAT([&] { start(); },
                ThrowsMessage<std::exception>(testing::AllOf(HasSubstr(file), HasSubstr(cause))));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole database.
    EXPECT_TRUE(storage.read("properties.db") == before);
  }
};

TEST_F(Store, AnswersEveryRequestAndKeepsTextsExactly) {
  start();
  std::vector<std::optional<std::string>> answers;
  for (int twice = 0; twice < 2; ++twice) {
    // The second subscription under the same name replaces the first, otherwise each answer would
    // be recorded twice.
    store().subscribe(PropertiesEvent::READ_RESULT, "test",
                      [&](const PropertiesEvent& event) { answers.push_back(event.data.value); });
  }
  const std::string awkward = " a'b\"#,); DROP TABLE properties; ";
  app->run([&] {
    store().getValue("key");
    store().setValue("key", "");
    store().getValue("key");
    store().setValue("key", awkward);
  });
  // A write is answered with the latest value written.
  EXPECT_THAT(answers, ElementsAre(std::nullopt, awkward, "", awkward));
  EXPECT_EQ(sql("SELECT value FROM properties WHERE name = 'key'"), awkward);
  EXPECT_EQ(sql("PRAGMA journal_mode"), "wal");
}

TEST_F(Store, TheWritesOfOneTurnReachTheFileTogetherOrNotAtAll) {
  start();
  // FAIL stops the statement but leaves the transaction open with earlier changes in it, so
  // "stake" stays out of the file only if the store rolls back.
  sql("CREATE TRIGGER refuse BEFORE INSERT ON properties WHEN NEW.name = 'win' "
      "BEGIN SELECT RAISE(FAIL, 'refused'); END");
  app->run([] {
    store().setValue("stake", "1");
    store().setValue("win", "2");
  });
  const std::string count = "SELECT count(*) FROM properties WHERE name IN ('stake', 'win')";
  EXPECT_EQ(sql(count), "0");
  sql("DROP TRIGGER refuse");
  // No new request is made here: the two kept writes go in by themselves on the next try.
  wait(1000);
  EXPECT_EQ(sql(count), "2");
}

TEST_F(Store, OnAFullDiskTheLatestValueIsTriedAgainAndTheEndReportsIt) {
  startWithRecord("100");
  std::string failure;
  {
    // The limit holds for every file of the process, so the error is stored and checked after this
    // scope.
    const FullDisk fullDisk;
    app->run([&] { terminal().setCredits(200); });
    app->run([&] { terminal().setCredits(300); });
    try {
      app->finishSaving();
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  EXPECT_THAT(failure, HasSubstr("properties.db"));
  EXPECT_THAT(log, Contains(StartsWith("Error while saving: ")));
  EXPECT_EQ(storedCredits(), 100);
  wait(1000);
  EXPECT_EQ(storedCredits(), 300);
  app->finishSaving();
}

TEST_F(Store, AFileThatCannotBeReadIsLeftAloneAndNeverTakenForANewAccount) {
  startWithRecord("777");
  app.reset();
  // In WAL mode recent writes can sit in a side file until the last connection closes, so the
  // application must be gone before the copy is taken.
  const std::string sound = storage.read("properties.db");

  storage.write("properties.db", "These are not the bytes of a database.");
  expectRefusal("properties.db", "not a database");

  // The first 4096 bytes, with the database header, stay intact, so the damage shows when the
  // content behind them is read.
  storage.write("properties.db", std::string(sound).replace(4096, 4096, 4096, 'x'));
  expectRefusal("properties.db", "");

  // A write version from the future makes the file read-only, even for root.
  storage.write("properties.db", std::string(sound).replace(18, 1, 1, '\7'));
  expectRefusal("properties.db", "read");

  storage.write("properties.db", sound);
  // Leaving WAL mode puts the change into the main file. It also means that a start which switched
  // back to WAL before checking the column would alter the header and fail the comparison.
  sql("PRAGMA journal_mode = DELETE; ALTER TABLE properties RENAME COLUMN value TO other");
  expectRefusal("properties.db", "no such column");
}

TEST_F(Store, IsRefusedToASecondInstance) {
  // Holds the lock for as long as it lives, so it has to outlast the refused start.
  const platform::Storage first(storage.path);
  expectRefusal("instance.lock", "another instance");
}

}  // namespace
}  // namespace casino

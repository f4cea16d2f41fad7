#pragma once
// Logging: named channels to which any code sends messages with a level, and
// the listeners attached to a channel (for every level or for one). Every
// message also reaches the channel "default", which names the channel it was
// sent to. Without listeners a message goes nowhere.
//
//   vlt::log("sys", vlt::LogLevel::WARNING, "no system record");
//   vlt::LogStream("adb.nod", vlt::LogLevel::DEBUG) << "read " << n << " records\n";
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace vlt {

// DEBUG lies between WARNING and ERROR.
enum class LogLevel : int { INFO = 1, WARNING = 2, DEBUG = 3, ERROR = 4, FATAL = 5 };

// "INFO" ... "FATAL"; "unknown" for any other value.
std::wstring to_string(LogLevel level);

class Log;

class ILogListener {
 public:
  virtual ~ILogListener() = default;
  ILogListener(const ILogListener&) = delete;
  ILogListener& operator=(const ILogListener&) = delete;

 protected:
  ILogListener() = default;

 private:
  friend class Log;
  virtual void onLog(const std::string& documentName, const std::string& channel, LogLevel level,
                     const std::string& message) = 0;
};

// One channel's listeners. A shared listener is held once per set.
class Log {
 public:
  using Listeners = std::set<std::shared_ptr<ILogListener>>;

  Log() = default;
  ~Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Hands the message to the listeners of every level, then to those of its
  // level; `channel` is the name the message was sent to.
  void log(const std::string& channel, LogLevel level, const std::string& message) const;
  void addListener(std::shared_ptr<ILogListener> listener);
  void addListener(LogLevel level, std::shared_ptr<ILogListener> listener);

 private:
  Listeners listeners_;
  std::map<LogLevel, Listeners> byLevel_;
};

void log(const std::string& channel, LogLevel level, const std::string& message);
// On the channel "default".
void log(LogLevel level, const std::string& message);
void addLogListener(const std::string& channel, std::shared_ptr<ILogListener> listener);
void addLogListener(std::shared_ptr<ILogListener> listener);
// Takes ownership of `listener` (hand a pointer over once only).
void addListener(const std::string& channel, ILogListener* listener);
void addListener(ILogListener* listener);
// Removes every channel with its listeners.
void clearLogs();
// The function that names the current document in file lines; null: none.
void setGetAcApDocumentNameFn(std::wstring (*function)());

// Writes "[document] [channel] LEVEL : message" lines to a file, each flushed
// at once. A file that cannot be opened makes the listener silent.
class FileLogListener : public ILogListener {
 public:
  explicit FileLogListener(const std::string& fileName);
  const std::string& fileName() const { return fileName_; }

 private:
  void onLog(const std::string& documentName, const std::string& channel, LogLevel level,
             const std::string& message) override;

  std::string fileName_;
  std::ofstream file_;
};

// Prints ERROR and FATAL messages on the host's command line, except those
// of the channels "doc", "db", "sys", "MovedElementsReactor" and "NamedSel".
class AcadConsoleLogger : public ILogListener {
 public:
  AcadConsoleLogger() = default;

 private:
  void onLog(const std::string& documentName, const std::string& channel, LogLevel level,
             const std::string& message) override;
};

// Collects text into message lines: a line break that ends an appended text
// sends the pending line (without the break); what is pending when the
// stream ends is sent too. Empty lines are not sent.
class LogStream {
 public:
  LogStream(std::string channel, LogLevel level) : channel_(std::move(channel)), level_(level) {}
  ~LogStream();
  LogStream(const LogStream&) = delete;
  LogStream& operator=(const LogStream&) = delete;

  template <class T>
  LogStream& operator<<(const T& value) {
    std::ostringstream text;
    text << value;
    append(text.str());
    return *this;
  }

  const std::string& pending() const { return pending_; }

 private:
  void append(const std::string& text);
  void flush();

  std::string channel_;
  std::string pending_;
  LogLevel level_;
};

}  // namespace vlt

// The recorder and the replay as layers of a session.
#include "app/RecordReplay.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/RecordingBackend.h"
#include "platform/ReplayBackend.h"
#include "platform/ui/Application.h"
#include "world/Version.h"

namespace thalvane::app {

namespace {

namespace fs = std::filesystem;

// An empty file comes back as an empty string, not as nullopt, so a caller that needs content has
// to test for that itself, as make_recorder does.
std::optional<std::string> read_whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

class Recorder final : public BackendLayer {
 public:
  // Opens file at once, so that a record that cannot be written is told before a window opens.
  Recorder(std::string file, ReplayFile header)
      : file_(std::move(file)), header_(std::move(header)), out_(file_, std::ios::binary | std::ios::trunc) {}
  bool opened() const { return out_.is_open(); }

  platform::Backend& wrap(platform::Backend& backend) override {
    recording_.emplace(backend, out_);
    // Whether the session is headless and when its clock starts are known once there is a backend,
    // so the header is completed here and not in the constructor.
    header_.headless = backend.is_headless();
    header_.clock_start_ms = recording_->start_ms();
    // parse_replay takes the header's lines before the journal's, so the header goes out before
    // the recording backend is handed on. The flush passes it to the file before play begins.
    out_ << replay_header(header_) << std::flush;
    return *recording_;
  }
  void started(platform::Application&, bool) override {}
  bool gives_input() const override { return false; }
  std::string outcome() override {
    // Without a wrapped backend there is no journal to finish and nothing to report.
    if (!recording_) return "";
    // finish comes before good, so that a failure in writing the end counts too.
    recording_->finish();
    return recording_->good() ? "" : "the record " + file_ + " could not be written to its end";
  }

 private:
  // Stays declared before out_: members are initialised in this order, and out_ opens the name
  // held here, the constructor's parameter being moved from by then.
  std::string file_;
  ReplayFile header_;
  std::ofstream out_;
  // Empty until wrap supplies the backend. Declared after out_, it is destroyed before the stream
  // it was given.
  std::optional<platform::RecordingBackend> recording_;
};

class Replayer final : public BackendLayer {
 public:
  Replayer(std::string file, ReplayFile replay) : file_(std::move(file)), replay_(std::move(replay)) {}

  platform::Backend& wrap(platform::Backend& backend) override {
    // The journal is moved out of replay_, so a second wrap would have none to play. The clock and
    // the headless flag are those of the recording, not of this run.
    backend_.emplace(backend, std::move(replay_.journal), replay_.clock_start_ms, replay_.headless);
    return *backend_;
  }
  // Headless, the program ends with the replay; in a window the player plays on.
  void started(platform::Application& app, bool headless) override {
    // wrap has to come first, since backend_ is dereferenced here. The callback keeps this and app
    // by reference, so both must last as long as it can be called.
    backend_->set_on_stop([this, &app, headless] {
      if (headless) return app.quit(backend_->failure().empty() ? 0 : 1);
      if (!backend_->failure().empty()) std::cerr << "thalvane: " << failure() << "\n";
    });
    // Kept for outcome, which leaves a failure in a window out because the callback above has
    // already printed it.
    headless_ = headless;
  }
  bool gives_input() const override { return true; }
  std::string outcome() override {
    // Tested before the failure: the replay was still running with part of its journal unplayed
    // when the session ended.
    if (backend_->replaying() && !backend_->played_through()) return file_ + ": the game ended before the replay did";
    return headless_ ? failure() : "";
  }

 private:
  std::string failure() const {
    return backend_->failure().empty() ? "" : file_ + ": the replay stopped: " + backend_->failure();
  }

  std::string file_;
  ReplayFile replay_;
  // True until started says otherwise, so that a failure before then is still reported by outcome.
  bool headless_ = true;
  std::optional<platform::ReplayBackend> backend_;
};

// The embedded saved game as a file of its own, for the quick start to
// load; removed when the replay ends.
class SaveCopy {
 public:
  // An empty path afterwards means that no usable copy was made; run_replay tests for it.
  explicit SaveCopy(const std::string& bytes) {
    std::string name = (fs::temp_directory_path() / "thalvane-replay-XXXXXX").string();
    // mkstemp creates the file and writes its final name over the X's, hence the modifiable
    // string.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    path_ = name;
    if (!written) path_.clear();
  }
  ~SaveCopy() {
    // The error_code form of remove does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
  }
  // A second owner of the path would remove the file while the first still needs it.
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

JournalOptions take_journal_options(ArgReader& args) {
  JournalOptions options;
  options.record = args.take_value("--record");
  options.replay = args.take_value("--replay");
  return options;
}

std::unique_ptr<BackendLayer> make_recorder(const std::string& file, const std::optional<QuickStart>& start,
                                            AnimationSpeed speed, std::string& error) {
  ReplayFile header;
  header.speed = speed;
  header.program = kVersionText;
  header.start = start;
  if (start && start->load) {
    const auto save = read_whole(*start->load);
    // An empty save is refused here because read_start accepts sizes from 1 up.
    if (!save || save->empty()) {
      error = "cannot read the saved game " + *start->load;
      return nullptr;
    }
    header.save = *save;
    // The save travels inside the record, so its path is dropped. What remains, scenario 0 and no
    // path, is the form start_line writes as "start load".
    header.start->load.reset();
  }
  // Opening truncates the file, so this waits until the save has been read: a failure above leaves
  // an earlier record of that name as it was.
  auto recorder = std::make_unique<Recorder>(file, std::move(header));
  if (recorder->opened()) return recorder;
  error = "cannot write the record " + file;
  return nullptr;
}

std::optional<ReplayFile> read_replay_file(const std::string& file, std::string& error) {
  const auto text = read_whole(file);
  if (!text) {
    error = "cannot read the replay " + file;
    return std::nullopt;
  }
  auto replay = parse_replay(*text, error);
  if (!replay) {
    // The parser's text already starts with the line number, so the player sees the file, the line
    // and then the reason.
    error = file + ": " + error;
  } else if (replay->program != kVersionText) {
    error = file + ": recorded by Thalvane " + replay->program + ", which may play otherwise than this " +
            kVersionText + "; a replay plays only in the version that recorded it";
    return std::nullopt;
  }
  return replay;
}

int run_replay(SessionOptions session, const std::string& file, const StartGame& start) {
  std::string error;
  auto replay = read_replay_file(file, error);
  if (!replay) {
    std::cerr << "thalvane: " << error << "\n";
    return 2;
  }
  std::optional<QuickStart> quick = replay->start;
  // Declared in this scope so that the temporary file lasts until start has returned.
  std::optional<SaveCopy> save;
  // Scenario 0 marks a start from a saved game; the header has its bytes but no path, which is
  // filled in below.
  if (quick && quick->scenario == 0) {
    if (save.emplace(replay->save).path().empty()) {
      std::cerr << "thalvane: cannot write the replay's saved game into " << fs::temp_directory_path() << "\n";
      return 1;
    }
    quick->load = save->path();
  }
  // Read before the move in the next statement, as quick is above.
  const AnimationSpeed speed = replay->speed;
  Replayer layer(file, std::move(*replay));
  // The session holds a plain pointer; layer stays alive because start runs the whole game before
  // returning.
  session.layer = &layer;
  return start(session, quick, speed);
}

}  // namespace thalvane::app

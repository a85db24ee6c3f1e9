// The demo's sample folder: two saved-game names and one other file, so
// that the dialogs' pattern has something to leave out.
#include "app/ToolkitDemo.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/DemoForms.h"

namespace thalvane::app {

namespace fs = std::filesystem;

namespace {

// A new empty folder under the system's temporary folder; empty on failure.
fs::path make_sample_folder() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "thalvane-demo-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) return {};
  const fs::path folder = pattern;
  for (const char* name : {"Cm_US_Midway T3.sav", "Ms_GE_North Cape T1.sav", "notes.txt"}) {
    std::ofstream(folder / name) << "sample\n";
  }
  return folder;
}

}  // namespace

int run_toolkit_demo(const SessionOptions& options) {
  const fs::path folder = make_sample_folder();
  if (folder.empty()) {
    std::cerr << "thalvane: cannot make a temporary folder for the demo\n";
    return 1;
  }
  const int status = run_session(options, [&folder](platform::Application& app) {
    return std::make_unique<DemoForm>(app, folder);
  });
  std::error_code ec;
  fs::remove_all(folder, ec);
  return status;
}

}  // namespace thalvane::app

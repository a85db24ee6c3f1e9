// Helpers of the world tests: a throw-away data tree and a game reading it.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "world/Game.h"
#include "world/ScenarioRecord.h"

namespace thalvane::testing {

// A 20 x 20 map text: the given object lines, the end of the objects, three
// ignored lines and the given zone lines.
inline std::string map_text(const std::string& objects, const std::string& zones = "0\n") {
  return "20 20\n" + objects + "0 0 0 0\n7\n8\n9\n" + zones;
}

// A catalogue record with its number, key, kind and name; the rest empty.
inline ScenarioRecord scenario(int number, int key, int kind, std::string_view name = "") {
  ScenarioRecord r;
  r.number = static_cast<std::uint16_t>(number);
  r.key = static_cast<std::uint8_t>(key);
  r.kind = static_cast<std::uint8_t>(kind);
  r.name.set(name);
  return r;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempTree {
 public:
  TempTree() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("thalvane-world-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Writes a file at a tree-relative path, making its folders.
  void write(const std::string& relative, std::string_view bytes) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // A game whose base directory is this tree.
  std::unique_ptr<Game> game() const {
    return std::make_unique<Game>(platform::BaseDirectory(root_, root_), std::make_unique<platform::VirtualClock>());
  }

 private:
  std::filesystem::path root_;
};

}  // namespace thalvane::testing

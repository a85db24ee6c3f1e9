// The data tree under check, as the checks share it: the base directory,
// the type catalogue, the scenario catalogue as read, and the way files are
// named in problem lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Paths.h"
#include "world/ScenarioRecord.h"
#include "world/TypeCatalogue.h"

namespace thalvane::validate {

class Tree {
 public:
  explicit Tree(std::filesystem::path root);

  const platform::BaseDirectory& base() const { return base_; }
  const TypeCatalogue& types() const { return types_; }

  // A game path ("/BAZE/TAKT.TXT", "\BMP\MENI\ZNAK.BMP") as problem lines
  // name it: the file the tree holds, base-relative, else the path as the
  // game writes it, without the leading separator.
  std::string name_of(std::string_view game_path) const;
  bool exists(std::string_view game_path) const;
  // A reader's message with the tree's own folder taken out of the paths it names.
  std::string without_root(std::string message) const;
  // The bytes of a file; none when it is missing or cannot be read.
  std::optional<std::vector<std::uint8_t>> read(std::string_view game_path) const;
  std::optional<std::string> read_text(std::string_view game_path) const;

  // The scenario catalogue; empty when it cannot be read (its check says why).
  const std::vector<ScenarioRecord>& records() const { return records_; }
  const std::string& catalogue_error() const { return catalogue_error_; }

 private:
  std::filesystem::path root_;
  platform::BaseDirectory base_;
  TypeCatalogue types_;
  std::vector<ScenarioRecord> records_;
  std::string catalogue_error_;
};

// A reader's message without the file name it starts with ("F: what" or
// "F, line 3: what" become "what" and "line 3: what"; "F is ..." becomes
// "is ...").
std::string after_file_name(const std::string& message, const std::string& file);
// Records that are played (missions and death matches): campaigns only list them.
bool is_played(const ScenarioRecord& r);
// "record 5 "SANTA CRUZ"".
std::string record_label(const ScenarioRecord& r);
// "(column,row)".
std::string square_text(int column, int row);
// True for a type code the catalogue defines.
bool is_known_type(const TypeCatalogue& types, int code);

}  // namespace thalvane::validate

// What a check of the data tree found: problems, each one line naming the
// file, what is wrong and the fix, and how many things were looked at.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thalvane::validate {

struct Problem {
  std::string file;  // base-relative, '/' between folders
  std::string what;  // what is wrong
  std::string fix;   // what to change
};

// "file: what: fix".
std::string problem_line(const Problem& p);

class Findings {
 public:
  void problem(std::string file, std::string what, std::string fix);
  // Counts count things of a kind, named in the plural ("maps", "dry runs"), as checked.
  void checked(std::string_view kind, int count = 1);

  const std::vector<Problem>& problems() const { return problems_; }
  bool clean() const { return problems_.empty(); }
  // The closing line: how many problems in how many files, and what was checked.
  std::string summary() const;

 private:
  std::vector<Problem> problems_;
  std::vector<std::pair<std::string, int>> checked_;  // in the order first counted
};

}  // namespace thalvane::validate

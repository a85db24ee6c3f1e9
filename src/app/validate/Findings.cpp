// Problem lines and the summary.
#include "app/validate/Findings.h"

#include <algorithm>
#include <set>

namespace thalvane::validate {

// Gathers what the checks report and turns it into text. Problems keep the order they came in, and
// counts of things looked at add up per kind. The summary is worked out from both lists when asked
// for, so it covers what has been reported up to that call.
std::string problem_line(const Problem& p) { return p.file + ": " + p.what + ": " + p.fix; }

void Findings::problem(std::string file, std::string what, std::string fix) {
  problems_.push_back({std::move(file), std::move(what), std::move(fix)});
}

void Findings::checked(std::string_view kind, int count) {
  // A linear search over a list, not a map, keeps the kinds in the order first counted.
  const auto known = std::find_if(checked_.begin(), checked_.end(), [&](const auto& k) { return k.first == kind; });
  if (known == checked_.end()) {
    checked_.emplace_back(kind, count);
  } else {
    known->second += count;
  }
}

std::string Findings::summary() const {
  // The set counts a file once however many problems it has: three problems in two files read "3
  // problems in 2 files".
  std::set<std::string> files;
  for (const Problem& p : problems_) files.insert(p.file);
  const auto plural = [](std::size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
  };
  std::string line = problems_.empty() ? "validate-data: no problems"
                                       : "validate-data: " + plural(problems_.size(), "problem") + " in " +
                                             plural(files.size(), "file");
  std::string what;
  for (const auto& [kind, count] : checked_) {
    // A count of 1 drops the final "s", so "maps" gives "1 map"; a kind without one stays as it
    // is.
    const bool one = count == 1 && !kind.empty() && kind.back() == 's';
    what += (what.empty() ? "" : ", ") + std::to_string(count) + " " + (one ? kind.substr(0, kind.size() - 1) : kind);
  }
  return what.empty() ? line : line + "; checked " + what;
}

}  // namespace thalvane::validate

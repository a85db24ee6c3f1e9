// The map text parser: integers line by line, every value checked before it
// enters the scratch result.
#include "world/MapFileText.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "world/GameState.h"

namespace thalvane {

namespace {

// A word of the file as a message shows it: at most 16 characters, bytes
// that are not printable as '?', so that a file of another kind gives a
// readable line.
std::string quoted(std::string_view word) {
  constexpr std::size_t kShown = 16;
  std::string text = "\"";
  for (const char c : word.substr(0, kShown)) text += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return text + (word.size() > kShown ? "...\"" : "\"");
}

// Whitespace-separated integers with line numbers.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}

  enum class Status { ok, end, bad };

  // The next integer, across line ends.
  Status next(int& value) {
    skip_blanks();
    if (at_ == text_.size()) return Status::end;
    const std::size_t start = at_;
    while (at_ < text_.size() && !is_blank(text_[at_])) ++at_;
    last_token_ = text_.substr(start, at_ - start);
    std::string_view digits = last_token_;
    if (digits.front() == '+') digits.remove_prefix(1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() ? Status::ok : Status::bad;
  }
  // Skips what is left of the current line, the line end included.
  void skip_line() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
    if (at_ < text_.size()) ++at_, ++line_;
  }
  // The line the next value stands on.
  int line_of_next() {
    skip_blanks();
    return line_;
  }
  int line() const { return line_; }
  std::string_view last_token() const { return last_token_; }

 private:
  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
  void skip_blanks() {
    for (; at_ < text_.size() && is_blank(text_[at_]); ++at_) {
      if (text_[at_] == '\n') ++line_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::string_view last_token_;
};

// A coastline end waiting for its partner.
struct CoastEnd {
  std::uint8_t column = 0, row = 0;
  bool on_map = false;
};

bool has_effect(int kind) {
  return (kind >= 1 && kind <= 59) || kind == COASTLINE_KIND || (kind >= 101 && kind <= 120);
}

bool is_port_kind(int kind) { return kind >= 1 && kind <= 4; }

class Parser {
 public:
  Parser(std::string_view text, std::string_view file_name) : tokens_(text), file_(file_name) {}

  MapFileContent run() {
    if (read_header() && read_objects() && read_ignored_lines()) read_zones();
    return std::move(m_);
  }

 private:
  std::string where(int line) const { return std::string(file_) + ", line " + std::to_string(line); }
  void warn(int line, const std::string& what) { m_.warnings.push_back(where(line) + ": " + what + "; line skipped"); }
  bool stop(int line, const std::string& what) {
    m_.error = where(line) + ": " + what;
    return false;
  }
  bool refuse(int line, const std::string& what) {
    m_.refused = true;
    return stop(line, what + "; the map is not loaded");
  }

  // One integer; false (with the error set) when the text ends or the value
  // is not a whole number. what names the part of the file being read.
  bool read_value(int& value, int line, const char* what) {
    const auto status = tokens_.next(value);
    if (status == Tokens::Status::end) return stop(line, std::string("the file ends inside ") + what);
    if (status == Tokens::Status::bad) {
      return stop(tokens_.line(), quoted(tokens_.last_token()) + " is not a whole number");
    }
    return true;
  }

  // The integers of one line; the rest of the line is skipped.
  template <std::size_t N>
  bool read_line(std::array<int, N>& values, int line, const char* what) {
    for (auto& v : values) {
      if (!read_value(v, line, what)) return false;
    }
    tokens_.skip_line();
    return true;
  }

  bool read_header() {
    std::array<int, 2> size{};
    const int line = tokens_.line_of_next();
    if (!read_line(size, line, "the map size")) return false;
    const auto [width, height] = size;
    if (width < 1 || width > kMapCapacity || height < 1 || height > kMapCapacity) {
      return refuse(line, "map size " + std::to_string(width) + " x " + std::to_string(height) +
                              " is outside 1..100");
    }
    m_.header_read = true;
    m_.width = width;
    m_.height = height;
    return true;
  }

  bool read_objects() {
    for (;;) {
      std::array<int, 4> v{};  // k, kind, column, row; the text after them is skipped
      const int line = tokens_.line_of_next();
      if (!read_line(v, line, "an object line")) return false;
      if (v[0] == 0) return true;
      if (v[0] == 1 && has_effect(v[1]) && !take_object(v[1], v[2], v[3], line)) return false;
    }
  }

  bool on_map(int column, int row) const {
    return column >= 1 && column <= m_.width && row >= 1 && row <= m_.height;
  }
  std::string square_text(int column, int row) const {
    return "square (" + std::to_string(column) + ", " + std::to_string(row) + ") is outside the " +
           std::to_string(m_.width) + " x " + std::to_string(m_.height) + " map";
  }

  // False only when the map is refused.
  bool take_object(int kind, int column, int row, int line) {
    if (kind == 58 || kind == 59) {
      warn(line, "object kind " + std::to_string(kind) + " is not a terrain");
      return true;
    }
    if (kind == COASTLINE_KIND) {
      take_coast_end(column, row, line);
      return true;
    }
    if (!on_map(column, row)) {
      if (is_port_kind(kind)) return refuse(line, "port " + square_text(column, row));
      warn(line, square_text(column, row));
      return true;
    }
    if (is_port_kind(kind) && ++ports_ > kMaxPorts) {
      warn(line, "more than 25 ports");
      return true;
    }
    m_.objects.push_back({kind, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)});
    return true;
  }

  void take_coast_end(int column, int row, int line) {
    const bool inside = on_map(column, row);
    if (!inside) m_.warnings.push_back(where(line) + ": coastline end " + square_text(column, row) +
                                       "; its pair is not drawn");
    const CoastEnd end{static_cast<std::uint8_t>(inside ? column : 0), static_cast<std::uint8_t>(inside ? row : 0),
                       inside};
    if (!pending_coast_) {
      pending_coast_ = end;
      return;
    }
    if (pending_coast_->on_map && end.on_map) {
      m_.objects.push_back({COASTLINE_KIND, pending_coast_->column, pending_coast_->row, end.column, end.row});
    }
    pending_coast_.reset();
  }

  bool read_ignored_lines() {
    for (int i = 0; i < 3; ++i) {
      std::array<int, 1> ignored{};
      if (!read_line(ignored, tokens_.line_of_next(), "the lines before the zone list")) return false;
    }
    m_.zones_reached = true;
    return true;
  }

  bool read_zones() {
    for (;;) {
      const int line = tokens_.line_of_next();
      int zone = 0;
      if (!read_value(zone, line, "the zone list")) return false;
      if (zone == 0) {
        m_.complete = true;
        return true;
      }
      std::array<int, 10> rest{};  // nine zone fields, the port number
      if (!read_line(rest, line, "a zone line")) return false;
      take_zone(zone, rest, line);
    }
  }

  // A value out of its range skips the whole line.
  void take_zone(int zone, const std::array<int, 10>& rest, int line) {
    const auto in_range = [&](const char* what, int value, int first, int last) {
      if (value >= first && value <= last) return true;
      warn(line, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(first) + ".." +
                     std::to_string(last));
      return false;
    };
    if (!in_range("zone number", zone, 1, kMaxZones)) return;
    for (int i = 0; i < 9; ++i) {
      if (!in_range("zone field", rest[i], 0, 255)) return;
    }
    if (!in_range("port number", rest[9], 0, kMaxPorts)) return;
    ZoneLine z;
    z.zone = static_cast<std::uint8_t>(zone);
    for (int i = 0; i < 9; ++i) z.fields[i] = static_cast<std::uint8_t>(rest[i]);
    z.port = static_cast<std::uint8_t>(rest[9]);
    m_.zones.push_back(z);
  }

  Tokens tokens_;
  std::string_view file_;
  MapFileContent m_;
  int ports_ = 0;
  std::optional<CoastEnd> pending_coast_;
};

}  // namespace

MapFileContent parse_map_text(std::string_view text, std::string_view file_name) {
  return Parser(text, file_name).run();
}

}  // namespace thalvane

// The saved game's records, field by field. One visitor lists every value
// of records 1..79 with its record and offset, for writing and for reading
// alike, so that the two can never disagree.
#include "setup/SavedGameFormat.h"

#include "setup/SavedGameChecks.h"
#include "world/ByteIO.h"
#include "world/UnitRecordIO.h"

namespace thalvane {

namespace {

// Turns a SavedGame into bytes and back. The file is a row of equally long records: a fixed
// header, then the units. A visitor selects a header record and names offsets in it, and the
// writer or reader passed in does the copying. Encoding fills a zeroed header and appends the
// units. Decoding tests the size, reads the header, has it checked, and only then reads the units,
// whose number the header gives.
constexpr std::size_t kRecord = kUnitRecordSize;
// The losses list is cut into runs of 12 bytes, so its 204 bytes fill records 3 to 19, just before
// the campaign's record.
constexpr int kLossRecordsFirst = 3, kLossBytesPerRecord = 12;
constexpr int kLossBytes = 2 + 2 * kMaxLosses;  // 204
// The position in this table is the byte's place in the run, and the offsets do not rise steadily:
// byte 6 goes to offset 50, byte 7 to 36.
constexpr std::size_t kLossOffsets[kLossBytesPerRecord] = {2, 3, 23, 29, 40, 42, 50, 36, 37, 53, 54, 22};
constexpr int kCampaignRecord = 20, kFirstMissionRecord = 21;
constexpr int kFirstPortRecord = 37, kPortRecords = 13;
constexpr int kFirstGhostRecord = 50;

// These three places are two bytes wide, so a loss byte stored there gets a high byte of 0.
bool is_widened_loss_offset(std::size_t offset) { return offset == 40 || offset == 42 || offset == 50; }

// Byte b (0..203) of the losses list: count, spare, then (type, side) pairs.
template <class List>
auto& loss_byte(List& list, int b) {
  if (b == 0) return list.count;
  if (b == 1) return list.spare;
  // Bytes 2 and 3 are the type and side of entry 0, byte 203 the side of entry 100. The result is
  // a reference, const for a const list, so the same function serves writing and reading.
  auto& entry = list.entries[static_cast<std::size_t>((b - 2) / 2)];
  return (b % 2 == 0) ? entry.type : entry.side;
}

// Writes values by record number and offset. Records count from 1, so record 3 starts two record
// lengths in. A place past the end of the buffer throws through at().
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void record(int n) { base_ = static_cast<std::size_t>(n - 1) * kRecord; }
  void u8(std::size_t offset, std::uint8_t v) { bytes_.at(base_ + offset) = v; }
  // Low byte first on every machine: 300 is stored as 44, then 1.
  void u16(std::size_t offset, std::uint16_t v) {
    u8(offset, static_cast<std::uint8_t>(v & 0xFF));
    u8(offset + 1, static_cast<std::uint8_t>(v >> 8));
  }
  void widened(std::size_t offset, std::uint8_t v) { u16(offset, v); }
  void text(std::size_t offset, const ShortString<15>& v) {
    u8(offset, v.len);
    // The whole character array is written, not just the part in use, so the text takes the same
    // room whatever its length.
    for (std::size_t k = 0; k < v.chars.size(); ++k) u8(offset + 1 + k, static_cast<std::uint8_t>(v.chars[k]));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
  std::size_t base_ = 0;
};

// Offers the same methods as RecordWriter, which the shared visitors depend on: a method added to
// one is needed in the other.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  void record(int n) {
    record_ = n;
    base_ = static_cast<std::size_t>(n - 1) * kRecord;
  }
  void u8(std::size_t offset, std::uint8_t& v) { v = bytes_[base_ + offset]; }
  void u16(std::size_t offset, std::uint16_t& v) {
    v = static_cast<std::uint16_t>(bytes_[base_ + offset] | (bytes_[base_ + offset + 1] << 8));
  }
  // A byte value kept in 16 bits: a high byte marks the file damaged.
  void widened(std::size_t offset, std::uint8_t& v) {
    std::uint16_t wide = 0;
    u16(offset, wide);
    // Only the first fault is kept, and reading goes on with the low byte; the error is looked at
    // once the header has been read.
    if (wide > 0xFF && error.empty()) {
      error = "record " + std::to_string(record_) + " holds " + std::to_string(wide) + " at offset " +
              std::to_string(offset) + " where a byte value belongs";
    }
    v = static_cast<std::uint8_t>(wide);
  }
  void text(std::size_t offset, ShortString<15>& v) {
    u8(offset, v.len);
    for (std::size_t k = 0; k < v.chars.size(); ++k) v.chars[k] = static_cast<char>(bytes_[base_ + offset + 1 + k]);
  }
  std::string error;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t base_ = 0;
  int record_ = 0;
};

template <class Save, class Io>
void visit_game_records(Save& v, Io& io) {
  // The numbers here are the file format. Changing one moves the value for writing and reading
  // alike, so saves made before the change would load wrongly.
  io.record(1);
  io.u8(2, v.game_type), io.u8(3, v.turn), io.u8(22, v.group_count), io.u8(23, v.scenario_number);
  io.u8(24, v.points_negative), io.u8(28, v.difficulty), io.u8(29, v.scenario_key);
  io.u8(36, v.player_nation), io.u8(37, v.computer_nation);
  io.u16(40, v.points), io.u16(42, v.PARE_PC), io.u16(50, v.map_number);
  io.u8(53, v.BrBROD), io.u8(54, v.Br_PC_BROD);
  io.record(2);
  io.u8(3, v.escorted), io.u16(40, v.BOD), io.u16(42, v.fleet_value);
}

template <class Save, class Io>
void visit_losses(Save& v, Io& io) {
  for (int b = 0; b < kLossBytes; ++b) {
    // Byte 11 is the last one in record 3; byte 12 starts record 4 at offset 2.
    io.record(kLossRecordsFirst + b / kLossBytesPerRecord);
    const std::size_t offset = kLossOffsets[b % kLossBytesPerRecord];
    if (is_widened_loss_offset(offset)) {
      io.widened(offset, loss_byte(v.losses, b));
    } else {
      io.u8(offset, loss_byte(v.losses, b));
    }
  }
}

template <class Save, class Io>
void visit_campaign(Save& v, Io& io) {
  auto& c = v.campaign;
  io.record(kCampaignRecord);
  io.u16(0, c.key), io.u8(2, c.number), io.u8(3, c.position), io.text(6, c.name);
  io.u16(40, c.carried_points), io.u16(42, c.score), io.u8(47, c.finished), io.u16(50, c.reserved);
  for (int m = 1; m <= kCampaignEntries; ++m) {
    // Mission 1 goes to record 21. The ports start at 37, which leaves room for 16 missions.
    io.record(kFirstMissionRecord + m - 1);
    io.u8(2, c.missions[m].result), io.u16(40, c.missions[m].score), io.u16(50, c.missions[m].value);
  }
}

// Two ports a record: the first at offsets 2, 38, 40 (widened), 47; the
// second at 3, 42 (widened), 44, 52. Port 26 does not exist.
template <class Save, class Io>
void visit_ports(Save& v, Io& io) {
  for (int k = 0; k < kPortRecords; ++k) {
    io.record(kFirstPortRecord + k);
    auto& first = v.ports[static_cast<std::size_t>(2 * k + 1)];
    io.u8(2, first.port_class), io.u8(38, first.holder), io.widened(40, first.first_holder);
    io.u8(47, first.once_held);
    // 13 records have room for 26 ports, so the last one holds only its first port.
    if (2 * k + 2 > kMaxPorts) continue;
    auto& second = v.ports[static_cast<std::size_t>(2 * k + 2)];
    io.u8(3, second.port_class), io.widened(42, second.holder), io.u8(44, second.first_holder);
    io.u8(52, second.once_held);
  }
}

template <class Save, class Io>
void visit_ghosts(Save& v, Io& io) {
  for (int k = 0; k < kGhostEntries; ++k) {
    // Entry 0, with the marker count in its column, goes to record 50 and marker 1 to record 51.
    io.record(kFirstGhostRecord + k);
    auto& ghost = v.ghosts[static_cast<std::size_t>(k)];
    io.u8(2, ghost.column), io.u8(3, ghost.row), io.u16(40, ghost.value);
    io.u16(42, v.ghost_terrain[static_cast<std::size_t>(k)]);
  }
}

template <class Save, class Io>
void visit_header_records(Save& v, Io& io) {
  visit_game_records(v, io);
  visit_losses(v, io);
  visit_campaign(v, io);
  visit_ports(v, io);
  visit_ghosts(v, io);
}

}  // namespace

std::vector<std::uint8_t> encode_saved_game(const SavedGame& save) {
  // Starting from zeros gives every byte that no visitor names a fixed value.
  std::vector<std::uint8_t> bytes(kHeaderRecords * kRecord, 0);
  RecordWriter header(bytes);
  visit_header_records(save, header);
  ByteWriter units;
  for (const UnitRecord& u : save.units) write_unit_record(units, u);
  bytes.insert(bytes.end(), units.bytes().begin(), units.bytes().end());
  return bytes;
}

DecodedSave decode_saved_game(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % kRecord != 0) {
    return {std::nullopt, "its size, " + std::to_string(bytes.size()) + " bytes, is not a whole number of records"};
  }
  // Must come before the header is read, because RecordReader does not test its offsets against
  // the size.
  if (bytes.size() < kHeaderRecords * kRecord) {
    return {std::nullopt, "it holds " + std::to_string(bytes.size() / kRecord) + " records, fewer than the " +
                              std::to_string(kHeaderRecords) + " every saved game starts with"};
  }
  SavedGame save;
  RecordReader header(bytes);
  visit_header_records(save, header);
  // A reader error comes first, since the cut value could pass the range checks: 300 would be left
  // as 44.
  std::string error = header.error.empty() ? check_saved_header(save) : header.error;
  if (error.empty()) error = read_saved_units(bytes.subspan(kHeaderRecords * kRecord), save);
  if (!error.empty()) return {std::nullopt, error};
  return {std::move(save), ""};
}

}  // namespace thalvane

// The type labels: each type's two-letter code in the pixel font on a framed
// 14 x 10 plate, at the type's label index, in three colourings (not acted,
// acted, computer). Aircraft labels have a dotted frame, which also tells the
// heavy bomber's BH from the heavy battleship's.
#include <array>
#include <string>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"
#include "datagen/PixelFont.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen {
namespace {

constexpr int kLabels = 45;
constexpr int kWidth = 14, kHeight = 10;

struct LabelColours {
  const char* file;
  Color text, plate, frame;
};

const LabelColours kVersions[] = {
    {"BMP/MR_OZN.BMP", {255, 255, 255}, {0, 0, 128}, {96, 120, 208}},
    {"BMP/MR_OZN2.BMP", {176, 176, 176}, {56, 56, 56}, {112, 112, 112}},
    {"BMP/MR_OZNpc.BMP", {255, 255, 0}, {176, 0, 0}, {255, 112, 64}},
};

struct Label {
  std::string code;
  bool aircraft = false;
};

// The label each index shows, from the type catalogue (port guns draw none).
std::array<Label, kLabels> labels_by_index() {
  const TypeCatalogue types;
  std::array<Label, kLabels> labels{};
  for (int code = 1; code <= kMaxTypeCode; ++code) {
    const TypeRecord& t = types.type(code);
    if (t.code.empty() || is_port_artillery(code) || t.label_index >= kLabels) continue;
    labels[t.label_index] = {t.code.str(), is_aircraft(code)};
  }
  return labels;
}

void draw_label(Bitmap& tile, const Label& label, const LabelColours& c) {
  fill_rect(tile, 0, 0, kWidth, kHeight, c.plate);
  for (int x = 0; x < kWidth; ++x)
    for (int y : {0, kHeight - 1})
      if (!label.aircraft || x % 2 == 0) put(tile, x, y, c.frame);
  for (int y = 1; y < kHeight - 1; ++y)
    for (int x : {0, kWidth - 1})
      if (!label.aircraft || y % 2 == 0) put(tile, x, y, c.frame);
  draw_pixel_text(tile, 2, 1, label.code, c.text);
}

}  // namespace

void generate_type_labels(const DataTree& tree) {
  const auto labels = labels_by_index();
  for (const LabelColours& version : kVersions)
    write_bmp(tree, version.file, grid_sheet(3, kLabels / 3, kWidth, kHeight, [&](Bitmap& tile, int k) {
                draw_label(tile, labels[k], version);
              }));
}

}  // namespace thalvane::datagen

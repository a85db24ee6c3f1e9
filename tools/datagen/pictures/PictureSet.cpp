// Painting pictures side by side: each thread takes the next picture not
// yet taken; the files are written in table order once all are done.
#include "datagen/pictures/PictureSet.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen::scene {
namespace {

constexpr int kJpegQuality = 90;

struct Result {
  std::vector<std::uint8_t> bytes;
  std::string error;
};

// Failures come back as text because this runs on pool threads, where an escaping exception would
// end the program.
Result paint_one(const PaintedPicture& p) {
  const platform::Bitmap picture = p.paint();
  if (picture.width() != p.file.width || picture.height() != p.file.height)
    return {{}, p.file.path + " was painted at the wrong size"};
  Result r{encode_picture(picture, p.file.format), ""};
  if (r.bytes.empty()) r.error = "cannot encode " + p.file.path;
  return r;
}

}  // namespace

std::vector<std::uint8_t> encode_picture(const platform::Bitmap& picture, PictureFormat format) {
  return format == PictureFormat::bmp ? platform::encode_bmp(picture) : platform::encode_jpeg(picture, kJpegQuality);
}

void write_pictures(const DataTree& tree, const std::vector<PaintedPicture>& pictures) {
  // One slot per picture, sized before the threads start; each thread fills only the slots it
  // took, so no lock is needed.
  std::vector<Result> results(pictures.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next++) < pictures.size();) results[i] = paint_one(pictures[i]);
  };
  // hardware_concurrency may give 0, hence the lower bound. The + 1 keeps the upper bound valid
  // for an empty list; 16 cores and 3 pictures give 4 threads, the calling one included.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(pictures.size()) + 1);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Read only after the joins. The first failure in table order throws, leaving earlier pictures
  // written and later ones not.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (!results[i].error.empty()) throw std::runtime_error(results[i].error);
    tree.write(pictures[i].file.path, results[i].bytes);
  }
}

}  // namespace thalvane::datagen::scene

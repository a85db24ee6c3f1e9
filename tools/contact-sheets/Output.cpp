// Writing the PNGs of a command.
#include <fstream>

#include "contact-sheets/ContactSheets_local.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::contact {

// Saves pictures as PNG files under one folder and keeps the run going past failures. A batch goes
// through png one picture at a time, and failures end in problem, which prints a line and clears
// ok_. The error stream must outlive the object.
Output::Output(std::filesystem::path folder, std::ostream& err) : folder_(std::move(folder)), err_(err) {}

void Output::png(const std::string& name, const platform::Bitmap& picture) {
  const std::filesystem::path file = folder_ / (name + ".png");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const auto bytes = platform::encode_png(picture);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing first flushes the buffer, so the test below also catches late write errors.
  stream.close();
  if (stream.fail() || bytes.empty()) problem("cannot write " + file.string());
}

void Output::pages(const std::string& prefix, const std::vector<platform::Bitmap>& pages) {
  for (std::size_t n = 0; n < pages.size(); ++n) png(prefix + std::to_string(n), pages[n]);
}

void Output::problem(const std::string& what) {
  err_ << "thalvane-contact-sheets: " << what << "\n";
  ok_ = false;
}

}  // namespace thalvane::contact

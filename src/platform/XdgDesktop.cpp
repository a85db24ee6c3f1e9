// xdg-open with the target as its one argument; xdg-email first, an .eml
// file second.
#include "platform/XdgDesktop.h"

#include "platform/ChildProcess.h"
#include "platform/MailFile.h"

namespace thalvane::platform {

namespace {

// The opener reports its own failures (no such file, no program for the
// type) within moments; one still running later has handed the document on.
constexpr int kOpenerPatienceMs = 1500;
// A mail program that is already running takes the message at once; one that
// starts with its compose window may keep xdg-email waiting until it closes.
constexpr int kMailPatienceMs = 1500;

std::vector<std::string> xdg_email_arguments(const MailMessage& message) {
  std::vector<std::string> argv = {"xdg-email", "--subject", message.subject, "--body", message.body};
  for (const auto& file : message.attachments) {
    argv.push_back("--attach");
    argv.push_back(file.string());
  }
  if (!message.to.empty()) argv.push_back(message.to);
  return argv;
}

}  // namespace

std::string XdgDesktop::open_with_default_program(const std::string& target) {
  // A relative name starting with '-' would read as an option.
  const std::string argument = target.starts_with('-') ? "./" + target : target;
  return run_program({"xdg-open", argument}, clock_, kOpenerPatienceMs).failure("xdg-open could not open " + target);
}

MailHandoff XdgDesktop::hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder) {
  std::string error = run_program(xdg_email_arguments(message), clock_, kMailPatienceMs)
                          .failure("the mail program could not take the message");
  if (!error.empty()) return save_mail_file(message, fallback_folder, std::move(error));
  return {true, {}, {}};  // taken by the mail program
}

}  // namespace thalvane::platform

// The null view's target choice.
#include "rules/NullView.h"

namespace thalvane {

namespace {
constexpr int kMaxChoiceAttempts = 64;
}  // namespace

void ask_chooser_until(const TargetChooser& chooser, std::uint16_t attacker, const std::function<bool()>& chosen) {
  // An empty chooser is not called, and chosen is tested before each call. After 64 calls the loop
  // gives up, so chosen may still be false on return.
  for (int attempt = 0; chooser && attempt < kMaxChoiceAttempts && !chosen(); ++attempt) chooser(attacker);
}

void NullView::wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) {
  ask_chooser_until(chooser_, attacker, chosen);
}

}  // namespace thalvane

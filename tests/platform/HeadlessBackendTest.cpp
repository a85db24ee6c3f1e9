// The headless backend: events in order from posts and the source, stamped
// with their virtual time, waits that move the virtual clock, the kept
// surface and the key state.
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <deque>

namespace thalvane::platform {
namespace {

// Leaves the time and the modifiers at their defaults; the backend stamps the time itself.
InputEvent key(EventKind kind, int code) {
  InputEvent e;
  e.kind = kind;
  e.key = code;
  return e;
}

// The position doubles as a mark: the tests tell one click from another by its x.
InputEvent click_at(int x, int y) {
  InputEvent e;
  e.kind = EventKind::mouse_down;
  e.x = x;
  e.y = y;
  e.button = MouseButton::left;
  return e;
}

// A source that hands out a fixed list, then nothing.
EventSource source_of(std::deque<InputEvent> events) {
  // The lambda owns the list and is mutable because each call takes one event off it. Once the
  // list is empty every further call gives nullopt, which lets a poll loop come to its end.
  return [events = std::move(events)]() mutable -> std::optional<InputEvent> {
    if (events.empty()) return std::nullopt;
    InputEvent next = events.front();
    events.pop_front();
    return next;
  };
}

TEST(HeadlessBackend, GivesPostedEventsFirstThenTheSourceInOrder) {
  auto backend = make_headless_backend(0);
  // The source is set before the key is posted, yet the key must come out first: posted events go
  // ahead of the source whatever the order of these two calls.
  backend->set_event_source(source_of({click_at(1, 2), click_at(3, 4)}));
  backend->post_event(key(EventKind::key_down, 'A'));
  std::vector<std::pair<EventKind, int>> seen;
  InputEvent e;
  while (backend->poll_event(e)) seen.emplace_back(e.kind, e.kind == EventKind::mouse_down ? e.x : e.key);
  const std::vector<std::pair<EventKind, int>> expected = {
      {EventKind::key_down, 'A'}, {EventKind::mouse_down, 1}, {EventKind::mouse_down, 3}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(backend->virtual_clock().elapsed_since_start(), 0u) << "polling never moves time";
}

TEST(HeadlessBackend, StampsEveryEventWithTheVirtualTimeItCameIn) {
  // The clock starts at 5000. The key is posted at 5000 and polled at 5100, and keeps 5000; the
  // click is taken after another 250 ms and gets 5350.
  auto backend = make_headless_backend(5000);
  backend->set_event_source(source_of({click_at(1, 2)}));
  InputEvent posted = key(EventKind::key_down, 'A');
  posted.time_ms = 99;  // whatever the sender wrote
  backend->post_event(posted);
  // Moves the clock between posting and polling; without it the two times would be equal and the
  // test could not tell which one was stamped.
  backend->virtual_clock().wait(100);
  InputEvent e;
  ASSERT_TRUE(backend->poll_event(e));
  EXPECT_EQ(e.time_ms, 5000u) << "a posted event came in when it was posted";
  backend->virtual_clock().wait(250);
  ASSERT_TRUE(backend->poll_event(e));
  EXPECT_EQ(e.time_ms, 5350u) << "the source's event comes in when it is taken";
}

TEST(HeadlessBackend, WaitWithoutInputAdvancesTheClockByTheTimeout) {
  auto backend = make_headless_backend(86'399'900);  // 100 ms before midnight
  InputEvent e;
  // With nothing posted and no source the wait gives false and the clock jumps by the full 300 ms:
  // 86,399,900 + 300 = 86,400,200, which is 200 ms into the next day.
  EXPECT_FALSE(backend->wait_event(e, 300));
  EXPECT_EQ(backend->clock().time_of_day_ms(), 200u) << "the time of day wraps at midnight";
  // The elapsed time includes the start value and does not wrap at midnight, unlike the time of
  // day.
  EXPECT_EQ(backend->virtual_clock().elapsed_since_start(), 86'400'200u);

  backend->post_event(click_at(5, 6));
  EXPECT_TRUE(backend->wait_event(e, 300));
  EXPECT_EQ(e.x, 5);
  EXPECT_EQ(backend->clock().time_of_day_ms(), 200u) << "an event that waits costs no time";
}

TEST(HeadlessBackend, KeepsACopyOfTheLastPresentedSurface) {
  auto backend = make_headless_backend(0);
  // Before the first present there is no picture to look at, only an empty bitmap.
  EXPECT_TRUE(backend->last_presented().empty());
  Bitmap surface(kSurfaceWidth, kSurfaceHeight, colors::navy);
  // The last pixel of the 800 x 600 surface, so a copy that falls short by a row or a column is
  // noticed.
  surface.set(799, 599, colors::yellow.pixel());
  backend->present(surface);
  surface.set(0, 0, colors::red.pixel());  // drawing on after the present
  // Another picture in between makes sure that the kept copy is replaced as a whole each time, and
  // that the third present brings back both the yellow and the red pixel.
  backend->present(Bitmap(kSurfaceWidth, kSurfaceHeight, colors::navy));
  backend->present(surface);
  EXPECT_EQ(backend->present_count(), 3);
  EXPECT_EQ(backend->last_presented().color_at(799, 599), colors::yellow);
  EXPECT_EQ(backend->last_presented().color_at(0, 0), colors::red);
  surface.set(1, 1, colors::lime.pixel());
  EXPECT_EQ(backend->last_presented().color_at(1, 1), colors::navy) << "a copy, not a view";
}

TEST(HeadlessBackend, KeyStateFollowsTheKeyEventsPassedOn) {
  auto backend = make_headless_backend(0);
  // Each poll hands out one of these and updates the key state with it, so the checks below have
  // to keep step with the polls: two presses, then F4's release, then the number outside the
  // range.
  backend->set_event_source(source_of({key(EventKind::key_down, KEY_ALT), key(EventKind::key_down, KEY_F4),
                                       key(EventKind::key_up, KEY_F4), key(EventKind::key_down, 999)}));
  InputEvent e;
  EXPECT_FALSE(backend->key_is_down(KEY_ALT)) << "a key still waiting in the source is not down yet";
  ASSERT_TRUE(backend->poll_event(e));
  ASSERT_TRUE(backend->poll_event(e));
  EXPECT_TRUE(backend->key_is_down(KEY_ALT));
  EXPECT_TRUE(backend->key_is_down(KEY_F4)) << "F4 is down while its key_down is handled";
  ASSERT_TRUE(backend->poll_event(e));
  EXPECT_FALSE(backend->key_is_down(KEY_F4));
  EXPECT_TRUE(backend->key_is_down(KEY_ALT));
  // The event itself is still handed on; only the key state takes no notice of its number.
  ASSERT_TRUE(backend->poll_event(e));
  EXPECT_FALSE(backend->key_is_down(999)) << "numbers outside the key range are never down";
  EXPECT_FALSE(backend->key_is_down(-1));
}

TEST(HeadlessBackend, RecordsSoundRequestsAndWindowSettings) {
  auto backend = make_headless_backend(0);
  // A play is noted by its path and a stop by the word "stop", both in one list, so the order
  // between them can be checked too.
  backend->audio().play_wav("EFF/1CLICK.wav");
  backend->audio().stop();
  backend->set_cursor(Cursor::cross);
  backend->set_text_input(true);
  const std::vector<std::string> expected = {"EFF/1CLICK.wav", "stop"};
  EXPECT_EQ(backend->recording_audio().requests(), expected);
  EXPECT_EQ(backend->cursor(), Cursor::cross);
  EXPECT_TRUE(backend->text_input_on());
  EXPECT_TRUE(backend->is_headless());
}

}  // namespace
}  // namespace thalvane::platform

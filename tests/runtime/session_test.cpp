// The session: one reset forgets everything the two lowest layers keep.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "runtime/fake_device.h"
#include "runtime/fake_keys.h"
#include "runtime/grab.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

using gstest::Char;
using gstest::Scan;

// Two tests drive the runtime's free functions, which act on whichever session is current, and
// then read the result through TheSession and the query functions. The first test sets drawing,
// kit, key and device state away from its defaults, resets once and checks each part for its
// default. The second makes local sessions current through nested scopes and checks that the
// surrounding session comes back with its pixels and waiting key. Both begin with a reset, because
// the program's own session is shared state that outlives a test.
void Nothing() {}

TEST(Session, OneResetForgetsCanvasKitKeysTrappedKeysDeviceAndNoticeColours) {
    runtime::ResetSession();
    runtime::OpenCanvas();
    runtime::SetColours(3, 9);
    runtime::FilledBox(10, 10, 100, 100, 5);
    runtime::Paint(200, 200, 6, 5);
    runtime::RunDrawString("TA90C4");
    runtime::Locate(5, 7);
    runtime::PrintText("x");
    ASSERT_TRUE(runtime::KitStart());
    ASSERT_TRUE(runtime::KitLoadFont(31, &gfx::Font31()));
    runtime::KitText(10, 10, 4, 31, 1, "a");
    runtime::BindKey(runtime::kKeyUp, Nothing);
    runtime::ArmKey(runtime::kKeyUp);
    runtime::PressKey(Scan(runtime::kScanUp));
    runtime::PressKey(Char('a'));
    // A local object whose address goes into the session, so a reset has to drop that pointer
    // before the test returns and the device is destroyed.
    runtime::FakeDevice device;
    runtime::SetDevice(&device);
    runtime::PresentIfChanged();
    runtime::SetGrabNoticeColours(6, 63);
    // Proves the setup worked: the armed up arrow is held as a pending trap. Without this, the
    // matching check after the reset could pass with nothing to forget.
    ASSERT_TRUE(runtime::AnyTrapPending());

    runtime::ResetSession();

    const runtime::Session& session = runtime::TheSession();
    const gfx::Canvas& canvas = session.canvas;
    EXPECT_TRUE(std::all_of(canvas.pixels.begin(), canvas.pixels.end(),
                            [](uint8_t pixel) { return pixel == 0; }));
    EXPECT_TRUE(std::all_of(canvas.palette.begin(), canvas.palette.end(),
                            [](uint8_t value) { return value == 0; }));
    EXPECT_TRUE(std::none_of(canvas.cells.begin(), canvas.cells.end(),
                             [](const gfx::CellRecord& cell) { return cell.written; }));
    EXPECT_EQ(canvas.generation, 0u);
    const gfx::DrawState& draw = session.draw;
    EXPECT_EQ(draw.currentColour, 15);
    // Not every default is zero: the pen returns to the middle of the 640 x 480 canvas, and the
    // colours above and below to 15.
    EXPECT_EQ((std::pair{draw.penX, draw.penY}), (std::pair{320, 240}));
    EXPECT_EQ((std::pair{draw.commandColour, draw.commandAngle}), (std::pair{15, 0}));
    EXPECT_EQ((std::pair{draw.cursorRow, draw.cursorCol}), (std::pair{1, 1}));
    EXPECT_FALSE(runtime::KitBufferReady());
    EXPECT_FALSE(runtime::KitFontsAvailable());
    EXPECT_TRUE(runtime::KitLog().empty());
    EXPECT_TRUE(session.fill.marks.empty());
    EXPECT_EQ(runtime::CurrentDevice(), nullptr);
    EXPECT_EQ(session.keys.presentedTo, nullptr);
    EXPECT_EQ((std::pair{session.noticeFgColour, session.noticeBgColour}), (std::pair{0, 0}));
    EXPECT_FALSE(runtime::AnyTrapPending());
    EXPECT_TRUE(session.keys.buffer.empty());
    EXPECT_EQ(session.keys.presses, 0u);
    EXPECT_EQ(session.keys.handlerRuns, 0u);

    // The up arrow is no longer trapped: it reaches the buffer like any key.
    runtime::PressKey(Scan(runtime::kScanUp));
    EXPECT_EQ(runtime::ReadKey(), runtime::ExtendedKey(runtime::kScanUp));
    runtime::ResetSession();
}

} // namespace

namespace {

// A scoped session takes every drawing and key while it is current, and the program's own
// session is exactly as it was afterwards; scopes nest.
TEST(Session, AScopedSessionTakesTheDrawingAndLeavesTheProgramsOwnUntouched) {
    runtime::ResetSession();
    runtime::OpenCanvas();
    runtime::FilledBox(0, 0, 9, 9, 4);
    runtime::PressKey(gstest::Char('a'));
    // Plain auto makes a copy; a reference would compare the canvas with itself at the end.
    const auto before = runtime::TheCanvas().pixels;
    {
        // Declared before its scope, so it is destroyed after it: a session must outlive the time
        // it is current.
        runtime::Session outer;
        runtime::SessionScope outerScope(outer);
        EXPECT_EQ(&runtime::TheSession(), &outer);
        runtime::OpenCanvas();
        runtime::FilledBox(0, 0, 9, 9, 7);
        // The 'a' waits in the program's session, so this read finds nothing and must not consume
        // it.
        EXPECT_EQ(runtime::ReadKey(), "");
        {
            runtime::Session inner;
            runtime::SessionScope innerScope(inner);
            EXPECT_EQ(&runtime::TheSession(), &inner);
        }
        EXPECT_EQ(&runtime::TheSession(), &outer);
        // Pixel (5, 5) lies inside both boxes: 7 here, 4 in the program's canvas.
        EXPECT_EQ(outer.canvas.At(5, 5), 7);
    }
    EXPECT_TRUE(runtime::TheCanvas().pixels == before);
    EXPECT_EQ(runtime::ReadKey(), "a");
}

} // namespace

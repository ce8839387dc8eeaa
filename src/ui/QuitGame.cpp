/*
 * Passes a quit request to the window, or writes a log line when there is none.
 */
#include "ui/QuitGame.h"

#include "platform/Log.h"
#include "platform/render/Graphics.h"

namespace korvex {

void QuitGame::Quit() {
    if (Window* window = Graphics::Get().GetWindow()) {
        window->RequestQuit();
        return;
    }
    Log::Write("Quit: no window to close; a headless run ends after its frames");
}

}  // namespace korvex

#include "app/StartupFailure.h"

#include <SDL.h>

#include <cstdio>

namespace korvex {
namespace {

StartupFailure::Presenter& CurrentPresenter() {
    static StartupFailure::Presenter presenter;
    return presenter;
}

void ShowMessageBox(const std::string& text) {
    // Works before any window or GL context. Without a display, or without the X server's core fonts
    // and zenity, it fails and stderr is all there is.
    const std::string message = "Korvex cannot start:\n\n" + text;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvex", message.c_str(), nullptr) != 0)
        std::fprintf(stderr, "korvex: no message box: %s\n", SDL_GetError());
}

}  // namespace

void StartupFailure::Report(const std::string& text, bool playerWindow) {
    std::fprintf(stderr, "korvex: %s\n", text.c_str());
    if (!playerWindow) return;
    if (CurrentPresenter()) {
        CurrentPresenter()(text);
    } else {
        ShowMessageBox(text);
    }
}

void StartupFailure::SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

}  // namespace korvex

#include "content/GameCells.h"

namespace korvex {

GameCells& GameCells::Get() {
    static GameCells* catalogue = [] {
        // Never destroyed: cells outlive every handler registered on them, to the end of the run.
        auto* made = new GameCells();
        made->Reload();
        return made;
    }();
    return *catalogue;
}

void GameCells::Reload() {
    for (ScriptableDataBase* cell : cells) cell->Load();
}

}  // namespace korvex

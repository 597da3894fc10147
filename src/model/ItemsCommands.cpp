#include "model/ItemsCommands.h"

void TAddItemsCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.added(added_, undo); });
}

void TRemoveItemsCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.removal(removal_, undo); });
}

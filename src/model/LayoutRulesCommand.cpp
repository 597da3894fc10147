#include "model/LayoutRulesCommand.h"

#include "document/HeapCost.h"

size_t TLayoutRulesCommand::cost() const { return frameCost(sizeof(*this)) + heapcost::buffer(changes_); }

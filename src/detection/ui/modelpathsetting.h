#pragma once

namespace qiv {

// Brings "detection/modelPath" in line with "detection/language", this computer and whether
// the operator picked the model ("detection/modelOperatorChose"); true when it changed.
bool reconcileModelPath();

} // namespace qiv

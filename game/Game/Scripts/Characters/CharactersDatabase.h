#pragma once
// Stand-in until the characters land: the characters database asset.

#include "engine/assets/Asset.h"

namespace Vornay {

class CharactersDatabase : public engine::Asset {};

}  // namespace Vornay

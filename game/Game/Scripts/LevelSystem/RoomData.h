#pragma once
// Placeholder of a room's authored record.

namespace Vornay {

struct RoomData {};

}  // namespace Vornay

#pragma once

namespace Database {

// Kinds of queued loads of the resource manager.
enum class RequestType { LOADSCENE = 0 };

}  // namespace Database

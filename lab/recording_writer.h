// Writes a recording as the MS-NRBF object graph that the game reads.
#pragma once

#include "engine/hints/recording.h"

namespace vellaro::Lab {

Bytes writeRecording(const RecordingCompressed& recording);

}  // namespace vellaro::Lab

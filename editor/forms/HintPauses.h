#pragma once
// Hint timing for the whole application: a hint appears pauseMs after the pointer comes
// to rest and stays up to hidePauseMs.

namespace orvan {

void SetHintPauses(int pauseMs, int hidePauseMs);

} // namespace orvan

#pragma once

#include <string>

/// The saved runs that ship with the game, from content/texts. Both throw `DataError` when their text is missing.
namespace Game::Save::SampleRuns {

/// The town that lives behind the main menu: a hard run of the first stage, whose wall holds only the early waves.
std::string Backdrop();
/// What the developer options write into slot 0: a record in the older, shorter form.
std::string Developer();

} // namespace Game::Save::SampleRuns

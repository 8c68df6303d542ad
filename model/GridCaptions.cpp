#include "model/GridCaptions.h"

namespace model {

std::optional<std::string> GridCaption(int, int, int, std::string_view) { return {}; }

bool CellOffered(int, int, std::string_view, int) { return true; }

}  // namespace model

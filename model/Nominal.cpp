#include "model/Nominal.h"

namespace model {

NoDigitsError::NoDigitsError() : std::runtime_error("no digit band has a digit colour") {}

Nominal CalcNominal(int, int, int, int, int, int, std::string_view) { return {}; }

}  // namespace model

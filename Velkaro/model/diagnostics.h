#pragma once

#include <QString>

namespace velkaro {

// One diagnostic line on standard output.
void writeDiagnosticLine(const QString& line);

}  // namespace velkaro

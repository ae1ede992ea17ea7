#include "Velkaro/model/diagnostics.h"

#include <QTextStream>

namespace velkaro {

void writeDiagnosticLine(const QString& line) { QTextStream(stdout) << line << Qt::endl; }

}  // namespace velkaro

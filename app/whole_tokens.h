#pragma once
// Texts that may wrap (grid headers, the in-service labels) keep a standard's designation and a
// bracketed unit whole: a reader takes "DIN 2250:1989" and "[µm/(m·K)]" as one word each.

#include <QString>

namespace kelvo {

// `text` with its designations (ISO, ISO/R, DIN, EN, GOST, ГОСТ, БДС before a number) joined to
// their numbers by a no-break space and its bracketed units unbreakable inside (word joiners
// after their slashes, no-break spaces for their spaces). What is shown stays the same text.
QString WithWholeTokens(const QString& text);

}  // namespace kelvo

// A text at the top of the source tree.
static const char* const kTop = QT_TRANSLATE_NOOP("Fixture", "A text at the top");

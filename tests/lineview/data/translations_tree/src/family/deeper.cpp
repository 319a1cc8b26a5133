// A text one family folder down: the check must see it too.
static const char* const kDeeper = QT_TRANSLATE_NOOP("Fixture", "A text in a family folder");

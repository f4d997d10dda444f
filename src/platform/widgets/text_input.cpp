#include "platform/widgets/text_input.h"

#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {

// Every edit of the box, the program's setText included, passes through validate() before the box
// takes it, so rewriting here is the one place that sees typing, paste, drop and input methods.
class FileTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const QString clean = fileText(input);
        if (clean != input) {
            // The cursor stays after the same characters; a surrogate pair before it is one '?' now.
            pos = int(fileText(input.left(qBound(0, pos, int(input.size())))).size());
            input = clean;
        }
        return Acceptable;
    }
};

}  // namespace

void applyFileTextRule(QLineEdit& box)
{
    box.setValidator(new FileTextValidator(&box));
    // Text already in the box keeps to the rule too.
    const QString clean = fileText(box.text());
    if (clean != box.text()) setBoxText(box, clean);
}

void setBoxText(QLineEdit& box, const QString& text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

}  // namespace platform

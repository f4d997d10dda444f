#include "support/doubles.h"

#include <gtest/gtest.h>

namespace testing_support {

int ScriptedDialogs::message(const platform::MessageBox& box)
{
    shown_.append({false, box, {}});
    if (messages_.empty()) {
        ADD_FAILURE() << "Unexpected message box \"" << box.title.toStdString() << "\": "
                      << box.text.toStdString();
        return box.buttons == platform::Buttons::OKOnly ? platform::OK : platform::Cancel;
    }
    int answer = messages_.front();
    messages_.pop_front();
    return answer;
}

QString ScriptedDialogs::input(const platform::InputBox& box)
{
    shown_.append({true, {}, box});
    if (inputs_.empty()) {
        ADD_FAILURE() << "Unexpected input box \"" << box.title.toStdString() << "\": "
                      << box.prompt.toStdString();
        return {};
    }
    QString answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

const platform::MessageBox& ScriptedDialogs::lastMessage() const
{
    static const platform::MessageBox none;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (!it->isInput) return it->message;
    ADD_FAILURE() << "No message box was shown";
    return none;
}

}  // namespace testing_support

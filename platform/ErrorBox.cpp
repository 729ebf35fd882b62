/*
 * Composes the error's numbers, description and tag into one message and shows it, unless
 * ReadErrorBoxes turns the error away, before the pointer or message is touched.
 */
#include "platform/ErrorBox.h"

#include "platform/ReadErrorBoxes.h"
#include "platform/Ui.h"

namespace platform {

void ShowErrorBox(const Error& error, const std::string& tag) {
    if (!ReadErrorBoxes::Admit(error, tag)) return;
    // Lives to the end of the function, so it spans the ShowMessage call.
    DefaultPointer pointer;
    MessageRequest request;
    request.text = "Error : " + std::to_string(error.Number()) + " - " +
                   std::to_string(error.HelpContext()) + "\r\n\r\n" + error.Description() +
                   "\r\n\r\n" + tag + ReadErrorBoxes::Where();
    CurrentUi().ShowMessage(request);
}

}  // namespace platform

// The brezzet program: the process frame around one run of the stamp command.
#include "frame/application.h"
#include "stamp/stamp_command.h"

int main(int argc, char** argv) {
    using namespace brezzet;
    frame::StartApplication(argc, argv);
    frame::RunApplicationBody(stamp::StampCommand);
    return frame::ApplicationExitCode();
}

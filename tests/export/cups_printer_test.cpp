// Printing through the PostScript printer to a real CUPS server: a cupsd of the test's own with
// a cups-pdf queue, whose PDF is read back with poppler.
//
// The server never touches the machine's printing: its configuration, spool, logs and socket
// lie in a temporary folder, clients reach it through $CUPS_SERVER, and the cups-pdf backend
// (which reads its settings only from /etc/cups/cups-pdf.conf) sees a private copy of that file
// bind-mounted in a mount namespace that only cupsd and its children live in. The test is
// skipped unless it runs as root with cupsd, lpadmin, lp, unshare and cups-pdf installed.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "export/print_list.h"
#include "export/printer_setup.h"
#include "platform/display/automation.h"
#include "tests/export/pdf_text.h"
#include "tests/export/print_fixture.h"

namespace printtest {
namespace {

namespace fs = std::filesystem;

const char kCupsPdfConfig[] = "/etc/cups/cups-pdf.conf";
const char kCupsPdfPpd[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
const char kQueue[] = "TrawlPDF";

bool Runs(const std::string& command) {
  return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0;
}

// cupsd with its own folder and one cups-pdf queue kQueue; $CUPS_SERVER names its socket while
// the object lives.
class PrivateCups {
 public:
  PrivateCups() {
    if (geteuid() != 0) {
      unavailable_ = "not root";
      return;
    }
    for (const char* needed : {"/usr/sbin/cupsd", "/usr/lib/cups/backend/cups-pdf", kCupsPdfConfig,
                               kCupsPdfPpd}) {
      if (!fs::exists(needed)) {
        unavailable_ = std::string(needed) + " is missing";
        return;
      }
    }
    if (!Runs("command -v lpadmin && command -v lp && command -v unshare")) {
      unavailable_ = "lpadmin, lp or unshare is missing";
      return;
    }
    Start();
  }
  ~PrivateCups() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Empty when the server runs with its queue; else the reason it does not.
  const std::string& unavailable() const { return unavailable_; }

  // The first complete PDF that comes out of the queue within SECONDS; empty when none does.
  std::string WaitForPdf(int seconds) const {
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
      std::error_code ignored;
      for (const auto& entry : fs::directory_iterator(Path("out"), ignored)) {
        if (entry.path().extension() == ".pdf" && pdftext::PageCount(entry.path().string()) > 0)
          return entry.path().string();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }

  std::string Log() const { return root_.read("log/error_log"); }

 private:
  std::string Path(const std::string& name) const { return (root_.path() / name).string(); }

  void Start() {
    // The filters run as lp: they must reach the folder and write their temporary files.
    chmod(root_.path().c_str(), 0755);
    for (const char* folder : {"spool", "cache", "state", "log", "ppd"})
      fs::create_directories(root_.path() / folder);
    for (const char* open : {"tmp", "out"}) {
      fs::create_directories(root_.path() / open);
      chmod(Path(open).c_str(), 01777);
    }
    root_.write("cups-files.conf", "ServerRoot " + Path("") + "\nRequestRoot " + Path("spool") +
                                       "\nTempDir " + Path("tmp") + "\nCacheDir " +
                                       Path("cache") + "\nStateDir " + Path("state") +
                                       "\nAccessLog " + Path("log/access_log") + "\nErrorLog " +
                                       Path("log/error_log") + "\nPageLog " +
                                       Path("log/page_log") + "\nFileDevice No\n");
    root_.write("cupsd.conf", "Listen " + Path("cups.sock") +
                                  "\nBrowsing Off\nLogLevel info\nWebInterface No\n"
                                  "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                  "  Allow all\n</Location>\n");
    root_.write("cups-pdf.conf", "Out " + Path("out") + "\nAnonDirName " + Path("out") +
                                     "\nSpool " + Path("spool/cups-pdf") + "\nLog " +
                                     Path("log") + "\nGrp lp\n");
    server_ = fork();
    if (server_ == 0) {
      execlp("unshare", "unshare", "--mount", "--propagation", "private", "sh", "-c",
             "mount --bind \"$0\" /etc/cups/cups-pdf.conf && "
             "exec /usr/sbin/cupsd -f -c \"$1\" -s \"$2\"",
             Path("cups-pdf.conf").c_str(), Path("cupsd.conf").c_str(),
             Path("cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    serverEnv_.emplace("CUPS_SERVER", Path("cups.sock"));
    for (int tenth = 0; tenth < 100 && !Runs("lpstat -r | grep -qx 'scheduler is running'"); ++tenth) {
      if (waitpid(server_, nullptr, WNOHANG) == server_) {
        server_ = -1;
        unavailable_ = "cupsd did not start (no mount namespace?)";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!Runs(std::string("lpadmin -p ") + kQueue + " -v cups-pdf:/ -P " + kCupsPdfPpd + " -E"))
      unavailable_ = "the cups-pdf queue could not be added:\n" + Log();
  }

  trawltest::TempDir root_;
  pid_t server_ = -1;
  std::string unavailable_;
  std::optional<trawltest::ScopedEnv> serverEnv_;
};

class CupsPrinterTest : public PrintTest {
 protected:
  void SetUp() override {
    if (!cups_.unavailable().empty()) GTEST_SKIP() << cups_.unavailable();
    WriteProfileString("windows", "device", "PostScript Printer,PSCRIPT,CUPS:");
    WriteProfileString("PostScript Printer", "Queue", kQueue);
    WriteProfileString("PostScript Printer", "Paper", "Letter");
    tmp_.emplace("TMPDIR", spoolCopies_.path().string());
  }

  PrivateCups cups_;
  trawltest::TempDir spoolCopies_;  // where the driver puts the PostScript it hands to lp
  std::optional<trawltest::ScopedEnv> tmp_;
};

TEST_F(CupsPrinterTest, TheListComesOutOfTheCupsPdfQueue) {
  FillStore(100);
  PrintList();
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 2 pages?"));
  const std::string pdf = cups_.WaitForPdf(90);
  ASSERT_FALSE(pdf.empty()) << cups_.Log();
  EXPECT_EQ(pdftext::PageCount(pdf), 2);
  const std::string page1 = pdftext::PageText(pdf, 1);
  const std::string page2 = pdftext::PageText(pdf, 2);
  EXPECT_THAT(page1, ::testing::HasSubstr("100 files found. Search time:"));
  EXPECT_THAT(page1, ::testing::HasSubstr("line 56\n"));
  EXPECT_THAT(page1, ::testing::Not(::testing::HasSubstr("line 57\n")));
  EXPECT_THAT(page2, ::testing::HasSubstr("line 57\n"));
  EXPECT_THAT(page2, ::testing::HasSubstr("line 100\n"));
  // The PostScript handed to lp is removed once CUPS has taken it.
  EXPECT_TRUE(fs::is_empty(spoolCopies_.path()));
}

// A queue CUPS does not know: lp refuses the job, and the printing is reported as failed.
TEST_F(CupsPrinterTest, AnUnknownQueueIsAnError) {
  WriteProfileString("PostScript Printer", "Queue", "NoSuchQueue");
  FillStore(3);
  PrintList();
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 1 pages?", "Error while printing."));
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_TRUE(fs::is_empty(spoolCopies_.path()));
}

// Setup... of the PostScript printer lists the server's queues; the one chosen is kept as the
// printer's Queue, and OK there makes the printer the default.
TEST_F(CupsPrinterTest, TheDriverSetupListsTheServersQueues) {
  WriteProfileString("PostScript Printer", "Queue", nullptr);
  WriteProfileString("PrinterPorts", "PostScript Printer", "PSCRIPT,CUPS:,15,45");
  // The driver's dialog opens with the paper list focused; the queue list follows it, the
  // default queue first.
  platform::StartAutomationForTests("click \"Printer Setup\" 104\nkey Tab\nkey Down\nkey Enter\n"
                                    "key Esc\n");
  ShowPrinterSetup(mainWindow);
  platform::StopAutomationForTests();
  char queue[40];
  GetProfileString("PostScript Printer", "Queue", "", queue, sizeof queue);
  EXPECT_STREQ(queue, kQueue);
  GetProfileString("windows", "device", "", queue, sizeof queue);
  EXPECT_STREQ(queue, "PostScript Printer,PSCRIPT,CUPS:");
}

}  // namespace
}  // namespace printtest

/*
 * Ties a child process to the lifetime of one object: the constructor starts it and blocks until
 * it has printed its address, and the destructor stops it. A failed start does not throw but
 * leaves the address empty, so callers check url() first.
 */
#pragma once

// The sample backend as a child process on a free loopback port, with its own database.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>

namespace kinora::testing {

class SampleBackendProcess {
public:
    SampleBackendProcess(const QString& program, const QString& databasePath, const QString& apiKey,
                         int startWaitMs = 10'000) {
        process_.setProgram(program);
        // Port 0 lets the system pick a free port, so the real number is known only from the line
        // the process prints.
        process_.setArguments(
            {"--host", "127.0.0.1", "--port", "0", "--db", databasePath, "--api-key", apiKey});
        // Errors go straight to the parent's error stream, while standard output stays readable
        // for the search below.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        const QRegularExpression listening(R"(listening on (http://127\.0\.0\.1:\d+))");
        QByteArray output;
        (void)QTest::qWaitFor(
            [&] {
                output += process_.readAllStandardOutput();
                const auto match = listening.match(QString::fromUtf8(output));
                if (match.hasMatch()) {
                    url_ = match.captured(1).toStdString();
                }
                // A process that has already exited, or never started, ends the wait early instead
                // of using up startWaitMs.
                return !url_.empty() || process_.state() == QProcess::NotRunning;
            },
            startWaitMs);
    }
    ~SampleBackendProcess() {
        // Asks the process to end and gives it five seconds before killing it. The second wait
        // lets the killed process finish before the QProcess is destroyed.
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    SampleBackendProcess(const SampleBackendProcess&) = delete;
    SampleBackendProcess& operator=(const SampleBackendProcess&) = delete;

    /// "http://127.0.0.1:PORT", or "" when it did not start.
    const std::string& url() const { return url_; }

private:
    QProcess process_;
    std::string url_;
};

}  // namespace kinora::testing

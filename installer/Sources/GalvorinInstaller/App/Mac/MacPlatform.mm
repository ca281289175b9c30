#include "App/Mac/MacPlatform.h"

#include "Checks/Requirements.h"

#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>

#include <QMutex>
#include <algorithm>
#include <map>
#include <sys/utsname.h>

namespace {

NSString* ns(const QString& text)
{
    return text.toNSString();
}

NSURL* fileURL(const QString& path)
{
    return [NSURL fileURLWithPath:ns(path)];
}

}  // namespace

// The Dock tile's content while an install runs: the app's icon with a bar over its lower part. The
// Dock draws it only when the tile is told to display.
@interface GalvorinDockProgressView : NSView
@property(nonatomic) double fraction;
@end

@implementation GalvorinDockProgressView

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    const NSRect bounds = self.bounds;
    [NSApp.applicationIconImage drawInRect:bounds];

    const CGFloat height = NSHeight(bounds) * 0.1;
    const NSRect track = NSMakeRect(NSMinX(bounds) + NSWidth(bounds) * 0.1, NSMinY(bounds) + NSHeight(bounds) * 0.08,
                                    NSWidth(bounds) * 0.8, height);
    NSBezierPath* trackPath = [NSBezierPath bezierPathWithRoundedRect:track xRadius:height / 2 yRadius:height / 2];
    [[NSColor colorWithWhite:0 alpha:0.55] setFill];
    [trackPath fill];
    [[NSColor colorWithWhite:1 alpha:0.9] setStroke];
    trackPath.lineWidth = 1;
    [trackPath stroke];

    NSRect bar = NSInsetRect(track, 2, 2);
    bar.size.width *= self.fraction;
    if (NSWidth(bar) > 0) {
        const CGFloat radius = NSHeight(bar) / 2;
        [NSColor.controlAccentColor setFill];
        [[NSBezierPath bezierPathWithRoundedRect:bar xRadius:radius yRadius:radius] fill];
    }
}

@end

// Every answer drains its own pool: it may be asked for on a worker thread, which has none.

struct MacPlatform::Activities {
    QMutex mutex;
    ActivityToken next = 1;
    std::map<ActivityToken, id<NSObject>> byToken;
};

MacPlatform::MacPlatform() : m_activities(std::make_unique<Activities>()) {}

MacPlatform::~MacPlatform() = default;

QString MacPlatform::machineName() const
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    return QString::fromUtf8(names.machine);
}

std::optional<int> MacPlatform::macOSMajorVersion() const
{
    @autoreleasepool {
        return static_cast<int>(NSProcessInfo.processInfo.operatingSystemVersion.majorVersion);
    }
}

std::optional<qint64> MacPlatform::freeSpace(const QString& path) const
{
    @autoreleasepool {
        id capacity = nil;
        if (![fileURL(path) getResourceValue:&capacity
                                      forKey:NSURLVolumeAvailableCapacityForImportantUsageKey
                                       error:nil] ||
            ![capacity isKindOfClass:[NSNumber class]])
            return std::nullopt;
        return static_cast<qint64>([capacity longLongValue]);
    }
}

int MacPlatform::activeProcessorCount() const
{
    @autoreleasepool {
        return static_cast<int>(NSProcessInfo.processInfo.activeProcessorCount);
    }
}

QString MacPlatform::mainBundlePath() const
{
    @autoreleasepool {
        return QString::fromNSString(NSBundle.mainBundle.bundlePath);
    }
}

QString MacPlatform::homeFolder() const
{
    @autoreleasepool {
        return QString::fromNSString(NSFileManager.defaultManager.homeDirectoryForCurrentUser.path);
    }
}

QString MacPlatform::applicationsFolder() const
{
    return QStringLiteral("/Applications");
}

QStringList MacPlatform::pythonCandidates() const
{
    return Requirements::pythonCandidates;
}

QStringList MacPlatform::brewCandidates() const
{
    return Requirements::brewCandidates;
}

std::optional<QString> MacPlatform::defaultsString(const QString& key) const
{
    @autoreleasepool {
        NSString* value = [NSUserDefaults.standardUserDefaults stringForKey:ns(key)];
        if (value == nil)
            return std::nullopt;
        return QString::fromNSString(value);
    }
}

void MacPlatform::setDefaultsString(const QString& key, const QString& value)
{
    @autoreleasepool {
        [NSUserDefaults.standardUserDefaults setObject:ns(value) forKey:ns(key)];
    }
}

Platform::ActivityToken MacPlatform::beginActivity(std::uint64_t options, const QString& reason)
{
    @autoreleasepool {
        id<NSObject> activity =
            [NSProcessInfo.processInfo beginActivityWithOptions:static_cast<NSActivityOptions>(options)
                                                         reason:ns(reason)];
        QMutexLocker lock(&m_activities->mutex);
        const ActivityToken token = m_activities->next++;
        m_activities->byToken[token] = activity;
        return token;
    }
}

void MacPlatform::endActivity(ActivityToken token)
{
    @autoreleasepool {
        id<NSObject> activity = nil;
        {
            QMutexLocker lock(&m_activities->mutex);
            auto found = m_activities->byToken.find(token);
            if (found == m_activities->byToken.end())
                return;
            activity = found->second;
            m_activities->byToken.erase(found);
        }
        [NSProcessInfo.processInfo endActivity:activity];
    }
}

void MacPlatform::requestAttention()
{
    @autoreleasepool {
        [NSApp requestUserAttention:NSInformationalRequest];
    }
}

void MacPlatform::showProgress(std::optional<double> fraction)
{
    @autoreleasepool {
        NSDockTile* tile = NSApp.dockTile;
        if (!fraction) {
            tile.contentView = nil;
        } else {
            id shown = tile.contentView;
            GalvorinDockProgressView* view = nil;
            if ([shown isKindOfClass:[GalvorinDockProgressView class]]) {
                view = shown;
            } else {
                view = [[GalvorinDockProgressView alloc]
                    initWithFrame:NSMakeRect(0, 0, tile.size.width, tile.size.height)];
                // The tile's size changes with the Dock's.
                view.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
                tile.contentView = view;
            }
            view.fraction = std::clamp(*fraction, 0.0, 1.0);
        }
        // The Dock never redraws a tile's content of its own accord.
        [tile display];
    }
}

void MacPlatform::setClipboardText(const QString& text)
{
    @autoreleasepool {
        NSPasteboard* pasteboard = NSPasteboard.generalPasteboard;
        [pasteboard clearContents];
        [pasteboard setString:ns(text) forType:NSPasteboardTypeString];
    }
}

void MacPlatform::openFile(const QString& path)
{
    @autoreleasepool {
        [NSWorkspace.sharedWorkspace openURL:fileURL(path)];
    }
}

void MacPlatform::revealFile(const QString& path)
{
    @autoreleasepool {
        [NSWorkspace.sharedWorkspace activateFileViewerSelectingURLs:@[ fileURL(path) ]];
    }
}

void MacPlatform::announce(const QString& text)
{
    @autoreleasepool {
        // VoiceOver speaks an announcement posted for the application or one of its windows; a high
        // priority interrupts what it was saying.
        NSDictionary* info = @{
            NSAccessibilityAnnouncementKey : ns(text),
            NSAccessibilityPriorityKey : @(NSAccessibilityPriorityHigh),
        };
        id element = NSApp.mainWindow != nil ? static_cast<id>(NSApp.mainWindow) : static_cast<id>(NSApp);
        NSAccessibilityPostNotificationWithUserInfo(element, NSAccessibilityAnnouncementRequestedNotification, info);
    }
}

std::optional<QString> MacPlatform::runOpenPanel(const OpenPanelSettings& settings)
{
    @autoreleasepool {
        NSOpenPanel* panel = [NSOpenPanel openPanel];
        panel.canChooseFiles = settings.canChooseFiles;
        panel.canChooseDirectories = settings.canChooseDirectories;
        panel.canCreateDirectories = settings.canCreateDirectories;
        panel.treatsFilePackagesAsDirectories = settings.treatsFilePackagesAsDirectories;
        if (!settings.message.isEmpty())
            panel.message = ns(settings.message);
        if (!settings.prompt.isEmpty())
            panel.prompt = ns(settings.prompt);
        if (settings.directory)
            panel.directoryURL = [NSURL fileURLWithPath:ns(*settings.directory) isDirectory:YES];
        if ([panel runModal] != NSModalResponseOK || panel.URL == nil)
            return std::nullopt;
        return QString::fromNSString(panel.URL.path);
    }
}

TrashResult MacPlatform::moveToTrash(const QString& path)
{
    @autoreleasepool {
        NSURL* inTrash = nil;
        NSError* error = nil;
        if (![NSFileManager.defaultManager trashItemAtURL:fileURL(path) resultingItemURL:&inTrash error:&error])
            return {std::nullopt, error ? QString::fromNSString(error.localizedDescription)
                                        : QStringLiteral("the Trash gave no reason")};
        if (inTrash == nil)
            return {std::nullopt, QStringLiteral("the Trash did not say where the item went")};
        return {QString::fromNSString(inTrash.path), {}};
    }
}

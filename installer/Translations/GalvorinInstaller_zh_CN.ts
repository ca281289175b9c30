<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Stop installing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Installing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drag Galvorin3.app here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or Choose…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Galvorin Everline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where does Steam put it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where&apos;s your game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the game…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a different version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found it! This is the right version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galvorin Everline logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thumbs up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevron pointing right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevron pointing down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seal with a check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>%1% done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has a colon in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a file with that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has spaces in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Already converted from this copy of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;install ffmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;put it in your applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the port: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the game engine: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking the port: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking the game engine: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the rest of the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the build tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install FFmpeg, for the videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to your game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build the game (the longest step)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put it in your Applications folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another installer is working in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending what an earlier install left running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Galvorin Everline for Apple Silicon (rehearsal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galvorin Everline for Apple Silicon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Put the game in my Applications folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the game again, even if it was converted before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <source>A Mac with an Apple chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours has one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS 14 Sonoma or newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This isn&apos;t macOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have macOS %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB free. Enough.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac is ready. Click Continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking your Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Developer Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the developer tools…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, step %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Play Galvorin Everline on your Apple Silicon Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll need:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 4 GB of free storage space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

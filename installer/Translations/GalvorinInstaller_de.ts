<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/AppDelegate.cpp" line="+52"/>
        <source>Stop installing?</source>
        <translation>Installation abbrechen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The install isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <extracomment>The installer is still building the game&apos;s app; the game itself is complete.</extracomment>
        <translation>Die Installation ist noch nicht abgeschlossen. Wenn du das Installationsprogramm jetzt beendest, öffne es später wieder – es macht dort weiter, wo es aufgehört hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Installing</source>
        <translation>Weiter installieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/BottomBar.cpp" line="+26"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+6"/>
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+71"/>
        <source>Copied</source>
        <extracomment>The Copy Details button&apos;s label for a moment after the details went to the clipboard.</extracomment>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/DropZone.cpp" line="+29"/>
        <source>Drag Galvorin3.app here</source>
        <translation>Galvorin3.app hierher ziehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>or Choose…</source>
        <translation>oder auswählen …</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/FinishPage.cpp" line="+21"/>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline liegt jetzt als %1 im Ordner „Programme“. Du kannst es jederzeit dort oder im Launchpad öffnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline ist bereit. Es liegt in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done</source>
        <extracomment>The name a screen reader says for the seal above &quot;All done!&quot;.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play Galvorin Everline</source>
        <translation>Galvorin Everline spielen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Good to know</source>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Auflösung und Vollbild stellst du im Grafikmenü des Spiels selbst ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>Controller funktionieren: Schließ einen vor dem Start oder während des Spiels an. Xbox-Controller vibrieren auch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 blendet eine Leistungsanzeige ein oder aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>Die App wurde aus deiner Kopie des Spiels gebaut und ist nur für dich: Bitte gib sie nicht weiter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All done!</source>
        <translation>Alles fertig!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GamePage.cpp" line="+34"/>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>Klicke in Steam in deiner Bibliothek mit der rechten Maustaste auf Galvorin Everline, dann auf „Verwalten“ und „Lokale Dateien durchsuchen“. Es öffnet sich der Ordner, in dem Galvorin3.app liegt. Ist das Spiel noch nicht installiert, installiere es zuerst in Steam auf diesem Mac.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where does Steam put it?</source>
        <translation>Wo legt Steam es ab?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where&apos;s your game?</source>
        <translation>Wo ist dein Spiel?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>Das Installationsprogramm sucht Galvorin3.app in deinen Steam-Bibliotheken. Wurde es nicht gefunden, zieh das Spiel oder seinen Ordner hierher.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Checking the game…</source>
        <translation>Spiel wird geprüft …</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GameResult.cpp" line="+33"/>
        <source>Ready</source>
        <extracomment>The icon beside a copy of the game the port can use, as a screen reader says it.</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>The icon beside a copy of the game the port can&apos;t use, as a screen reader says it.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>GameVerdict</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/GameVerdict.cpp" line="+16"/>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>Du hast keine Berechtigung, diese Kopie des Spiels zu lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Das ist nicht die Mac-Version von Galvorin Everline.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a different version of the game.</source>
        <translation>Das ist eine andere Version des Spiels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found it! This is the right version of the game.</source>
        <translation>Gefunden! Das ist die richtige Version des Spiels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. At the bottom right, click the lock and enter an administrator&apos;s name and password. Under Sharing &amp; Permissions, set your privilege to Read &amp; Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.</source>
        <translation>Das Programm Galvorin3 ist darin, aber dein Benutzeraccount darf es nicht lesen. Wähle Galvorin3.app im Finder aus und wähle „Ablage“ &gt; „Informationen“. Klicke unten rechts auf das Schloss und gib den Namen und das Passwort eines Administrators ein. Setze dann unter „Teilen &amp; Zugriffsrechte“ deine Rechte auf „Lesen &amp; Schreiben“ (oder „Nur lesen“) und wähle im Menü unten „Auf alle Unterobjekte anwenden“. Wähle danach das Spiel erneut aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Darin ist kein Galvorin3-Programm. Wähle Galvorin3.app oder den Ordner, in den Steam es installiert hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>Der Port funktioniert nur mit der Steam-Version für Mac (von Movra). Kopien aus anderen Stores und die Windows-Version sind andere Fassungen. Zeigt Steam ein Update für das Spiel an, lass es fertig laden und wähle das Spiel dann erneut.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Icon.cpp" line="+25"/>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/LogoIcon.cpp" line="+12"/>
        <source>Galvorin Everline logo</source>
        <translation>Logo von Galvorin Everline</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="+118"/>
        <source>check mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning sign</source>
        <translation>Warnzeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty circle</source>
        <translation>leerer Kreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>game controller</source>
        <translation>Gamecontroller</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wi-Fi signal</source>
        <translation>WLAN-Symbol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>internal drive</source>
        <translation>interne Festplatte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>power plug</source>
        <translation>Netzstecker</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chevron pointing right</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chevron pointing down</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seal with a check mark</source>
        <translation>Siegel mit Häkchen</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Tint.cpp" line="+47"/>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>türkis</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="-74"/>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>Stoppzeichen</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstallPage.cpp" line="+23"/>
        <source>%1% done</source>
        <translation>%1&#xa0;% erledigt</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>Show details</source>
        <translation>Details einblenden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The install stopped</source>
        <translation>Die Installation wurde angehalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installing…</source>
        <translation>Wird installiert …</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stopping…</source>
        <translation>Wird gestoppt …</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Warning</source>
        <extracomment>The name of the warning sign beside the sentence that says why a step failed.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>Das Installationsprogramm konnte seine Protokolldatei nicht schreiben; die Installation läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>InstalledBox</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstalledBox.cpp" line="+22"/>
        <source>Galvorin Everline is installed</source>
        <extracomment>A heading on the Welcome page of a user who installed the game before.</extracomment>
        <translation>Galvorin Everline ist installiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates</source>
        <extracomment>A button: asks the port&apos;s maintainers whether there is a newer version; as macOS apps name it.</extracomment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove…</source>
        <extracomment>A button that opens a sheet listing what would go to the Trash, to be confirmed there.</extracomment>
        <translation>Entfernen …</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>It&apos;s in your Applications folder. Click Continue to update it and build it again.</source>
        <translation>Es liegt in deinem Ordner „Programme“. Klicke auf „Fortfahren“, um es zu aktualisieren und neu zu erstellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It&apos;s in %1. Click Continue to update it and build it again.</source>
        <translation>Es liegt in %1. Klicke auf „Fortfahren“, um es zu aktualisieren und neu zu erstellen.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+173"/>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>Das Laufwerk mit diesem Ordner ist nicht angeschlossen. Schließ es an oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The build can&apos;t work in a folder whose path has a colon in it. Choose another folder.</source>
        <translation>In einem Ordner, dessen Pfad einen Doppelpunkt enthält, lässt sich das Spiel nicht bauen. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a file with that name.</source>
        <translation>Es gibt bereits eine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>In diesem Ordner liegen schon andere Dinge. Wähle einen leeren oder einen neuen Ordner.</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The build can&apos;t work in a folder whose path has spaces in it. Choose another folder.</source>
        <translation>In einem Ordner, dessen Pfad Leerzeichen enthält, lässt sich das Spiel nicht bauen. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.cpp" line="+16"/>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>Die Entwicklertools von Apple fehlen. Geh zurück zu „Voraussetzungen“ und installiere sie.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+22"/>
        <source>Homebrew isn&apos;t installed</source>
        <translation>Homebrew ist nicht installiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Already installed</source>
        <translation>Bereits installiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.cpp" line="+55"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 von %n Datei</numerusform>
            <numerusform>%1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="+93"/>
        <source>Already converted from this copy of the game</source>
        <translation>Bereits aus dieser Kopie des Spiels umgewandelt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About a minute</source>
        <translation>Etwa eine Minute</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Port herunterladen“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="+58"/>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Rest des Ports herunterladen“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Build-Tools einrichten“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;install FFmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „FFmpeg für die Videos installieren“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Mit deinem Spiel verbinden“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Spiel umwandeln“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="+18"/>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „Spiel bauen (der längste Schritt)“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „App erstellen“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;put it in your Applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Beim Schritt „In den Ordner ‚Programme‘ legen“ ist etwas schiefgegangen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="+44"/>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Keine Verbindung zum Internet. Prüfe dein WLAN und klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>Auf deinem Mac ist kein Speicherplatz mehr frei. Gib etwa 4&#xa0;GB frei und klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>Die Entwicklertools von Apple funktionieren nicht. Geh zurück zu „Voraussetzungen“ und installiere sie erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>Deine Kopie des Spiels ist eine andere Version als die, für die dieser Port gemacht ist. Geh zurück zu „Dein Spiel“ und wähle die Steam-Version von Galvorin Everline für Mac.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="-35"/>
        <source>Downloading the port: %1%</source>
        <translation>Port wird geladen: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the game engine: %1%</source>
        <translation>Spiel-Engine wird geladen: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the port: %1%</source>
        <translation>Port wird entpackt: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the game engine: %1%</source>
        <translation>Spiel-Engine wird entpackt: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Dieser Ordner liegt in einem anderen Git-Projekt, deshalb ändert das Installationsprogramm ihn nicht. Wähle einen leeren oder einen neuen Ordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>Dieser Ordner enthält die Dateien des Ports, aber nicht ihren Git-Verlauf, deshalb kann das Installationsprogramm sie nicht aktualisieren. Wähle einen leeren oder einen neuen Ordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>Der Git-Verlauf dieses Ordners kann nicht gelesen werden, deshalb kann das Installationsprogramm ihn nicht aktualisieren. Wähle einen leeren oder einen neuen Ordner.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Download the rest of the port</source>
        <extracomment>The download step&apos;s title, in the progress list, when the folder already holds part of the port.</extracomment>
        <translation>Rest des Ports herunterladen</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="-3"/>
        <source>Download the port</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Port herunterladen</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="-3"/>
        <source>Set up the build tools</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Build-Tools einrichten</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="-3"/>
        <source>Install FFmpeg, for the videos</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>FFmpeg für die Videos installieren</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="-2"/>
        <source>Connect to your game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Mit deinem Spiel verbinden</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="-2"/>
        <source>Convert the game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Spiel umwandeln</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="-3"/>
        <source>Build the game (the longest step)</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Spiel bauen (der längste Schritt)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="-2"/>
        <source>Make the app</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>App erstellen</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="-2"/>
        <source>Put it in your Applications folder</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user. Here &quot;it&quot; is the game&apos;s app the installer made.</extracomment>
        <translation>In den Ordner „Programme“ legen</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+83"/>
        <source>Another installer is working in this folder.</source>
        <translation>In diesem Ordner arbeitet schon ein anderes Installationsprogramm.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstallRun.h" line="+39"/>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Du hast die Installation gestoppt. Klicke auf „Erneut versuchen“, um dort weiterzumachen, wo sie aufgehört hat.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Choices.cpp" line="+107"/>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Wähle Galvorin3.app, das Spiel, das Steam installiert hat (oder den Ordner, in dem es liegt).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Choose</source>
        <extracomment>The button of the Finder&apos;s open panel that takes the selected item.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Wähle, wohin der Code des Ports kommt. Darin wird ein Ordner namens galvorin-everline-recomp angelegt.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+26"/>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Das ist kein vollständiger Pfad zu einem Ordner: Er muss mit / beginnen. Wähle den Ordner erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Ein Name in diesem Pfad ist länger, als das Laufwerk erlaubt. Wähle einen kürzeren Namen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Dieser Pfad führt über einen Verweis, der ins Leere zeigt. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+37"/>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Ein Teil dieses Pfads ist eine Datei, kein Ordner. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Das Installationsprogramm kann dort keinen Ordner anlegen. Wähle einen Ordner, den du ändern darfst, zum Beispiel einen in deinem Benutzerordner.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.cpp" line="+73"/>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>Die ältere Kopie der App konnte nicht in den Papierkorb gelegt werden. Lege sie selbst in den Papierkorb und klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="-71"/>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>Das Spiel hat sich während der Umwandlung geändert – vielleicht aktualisiert Steam es gerade. Lass Steam fertig werden und klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-8"/>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>Die Lizenz von Apple für die Entwicklertools ist noch nicht akzeptiert. Öffne Xcode einmal und stimme ihr zu, oder führe im Terminal „sudo xcodebuild -license accept“ aus. Klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.cpp" line="+30"/>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Die App wurde erstellt, aber macOS akzeptiert ihre Signatur nicht, deshalb würde sie sich nicht öffnen. Klicke auf „Erneut versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+20"/>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Homebrew-Pakete installiert: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Homebrew-Pakete werden geladen …</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+13"/>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>Dieser Pfad enthält ein Zeichen, das kein Dateiname enthalten kann. Wähle den Ordner erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Dieser Pfad ist länger, als dein Mac erlaubt. Wähle einen Ordner mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it. Choose another folder.</source>
        <translation>In einem Ordner, dessen Pfad einen Tabulator oder einen Zeilenumbruch enthält, lässt sich das Spiel nicht bauen. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-14"/>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>Der Port ist unter seiner Adresse nicht zu finden: Vielleicht ist er umgezogen oder wurde privat gemacht. Sieh auf der GitHub-Seite des Projekts nach Neuigkeiten oder frag die Person, die dir hilft, und klicke dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+3"/>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Das Installationsprogramm kann andere Installationsprogramme nicht von diesem Ordner fernhalten, weil es weder daneben noch in deinem Ordner „Library“ schreiben kann. Wähle einen Ordner, den du ändern kannst, zum Beispiel einen in deinem Benutzerordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>Das Installationsprogramm verwendet diese Sperrdatei nicht, weil sie keine gewöhnliche Datei von dir ist. Lösche sie und klicke dann auf „Erneut versuchen“:</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstalledGame.cpp" line="+43"/>
        <source>Checking for updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An update is available</source>
        <extracomment>The answer of Check for Updates: the port has a newer version than the one installed.</extracomment>
        <translation>Ein Update ist verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the latest version</source>
        <extracomment>The answer of Check for Updates.</extracomment>
        <translation>Du hast die neueste Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check for updates. Check your internet connection.</source>
        <translation>Die Suche nach Updates war nicht möglich. Prüfe deine Internetverbindung.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The code folder stays: it has changes of your own.</source>
        <translation>Der Code-Ordner bleibt: Er enthält eigene Änderungen von dir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it has commits of your own.</source>
        <translation>Der Code-Ordner bleibt: Er enthält eigene Commits von dir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it isn&apos;t the port&apos;s code.</source>
        <translation>Der Code-Ordner bleibt: Er enthält nicht den Code des Ports.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: the installer couldn&apos;t check it for changes of your own.</source>
        <translation>Der Code-Ordner bleibt: Das Installationsprogramm konnte nicht prüfen, ob er eigene Änderungen von dir enthält.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder stays: this installer runs from it.</source>
        <translation>Der Code-Ordner bleibt: Dieses Installationsprogramm wird aus ihm ausgeführt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The app %1 (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the app&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>Die App %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder %1, with its build (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the folder&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>Der Code-Ordner %1 mit seinem Build (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.</source>
        <translation>Galvorin Everline wurde in den Papierkorb gelegt. Deine Kopie des Spiels in Steam ist unverändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t be moved to the Trash. Try again, or move it to the Trash in the Finder.</source>
        <translation>%1 konnte nicht in den Papierkorb gelegt werden. Versuche es erneut oder lege es im Finder in den Papierkorb.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/LogView.cpp" line="+49"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/MainWindow.cpp" line="+26"/>
        <source>Galvorin Everline for Apple silicon (rehearsal)</source>
        <translation>Galvorin Everline für Apple Silicon (Probelauf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvorin Everline for Apple silicon</source>
        <translation>Galvorin Everline für Apple Silicon</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/OptionsPage.cpp" line="+35"/>
        <source>Put the game in my Applications folder</source>
        <translation>Spiel in meinen Ordner „Programme“ legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>So kannst du es wie jede App im Launchpad oder im Ordner „Programme“ öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>FFmpeg installieren, damit die Videos des Spiels laufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Fügt FFmpeg mit Homebrew hinzu. Ohne FFmpeg bleiben die Videos schwarz und stumm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Spiel erneut umwandeln, auch wenn es schon umgewandelt wurde</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Code folder</source>
        <translation>Code-Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ready to install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Klicke auf „Installieren“, um zu starten. Du kannst deinen Mac in der Zwischenzeit für andere Dinge nutzen.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Er kann stattdessen in %1 liegen, dessen Pfad keine Leerzeichen enthält.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/ProgressBar.cpp" line="+15"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RemovalSheet</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RemovalSheet.cpp" line="+19"/>
        <source>Looking at what goes to the Trash…</source>
        <translation>Es wird ermittelt, was in den Papierkorb kommt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <extracomment>The sheet&apos;s button that closes it and moves nothing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Trash</source>
        <extracomment>The sheet&apos;s button that moves the listed items to the Trash; the Finder&apos;s own command name.</extracomment>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Galvorin Everline</source>
        <translation>Galvorin Everline entfernen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move Galvorin Everline to the Trash?</source>
        <translation>Galvorin Everline in den Papierkorb legen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your copy of the game in Steam isn&apos;t touched. The Trash keeps what goes there until you empty it.</source>
        <translation>Deine Kopie des Spiels in Steam bleibt unberührt. Der Papierkorb behält alles, bis du ihn entleerst.</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/Requirements.cpp" line="+41"/>
        <source>A Mac with an Apple chip</source>
        <translation>Ein Mac mit Apple Chip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours has one.</source>
        <translation>Deiner hat einen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Leider funktioniert das nur auf Macs mit Apple Chip (M1 oder neuer).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma oder neuer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This isn&apos;t macOS.</source>
        <translation>Das ist kein macOS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1.</source>
        <translation>Du hast macOS %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>Du hast macOS %1. Aktualisiere es unter „Systemeinstellungen“ &gt; „Allgemein“ &gt; „Softwareupdate“.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Apple&apos;s developer tools</source>
        <translation>Entwicklertools von Apple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Installiert. Dein Mac braucht sie, um das Spiel zu bauen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Kostenlos von Apple. Dein Mac braucht sie, um das Spiel zu bauen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg, für die Videos des Spiels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed.</source>
        <translation>Installiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Noch nicht installiert. Das Installationsprogramm kann es mit Homebrew hinzufügen (eine Option auf einer späteren Seite). Ohne FFmpeg läuft das Spiel, aber seine Videos bleiben schwarz und stumm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Nicht installiert. Ohne FFmpeg läuft das Spiel, aber seine Videos bleiben schwarz und stumm. Es ist optional: Um es hinzuzufügen, installiere Homebrew von %1 und öffne dieses Installationsprogramm dann erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storage space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Nur %1&#xa0;GB frei. Nötig sind etwa 4&#xa0;GB: Lösche zuerst ein paar Dinge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 GB free. Enough.</source>
        <translation>%1&#xa0;GB frei. Das reicht.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Installiert, aber ihre Lizenz von Apple ist noch nicht akzeptiert. Öffne Xcode einmal und stimme ihr zu, oder führe im Terminal „sudo xcodebuild -license accept“ aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>Die Prüfung konnte nicht abgeschlossen werden. Sie läuft gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RequirementsPage.cpp" line="+34"/>
        <source>Ready</source>
        <extracomment>The status icon of a requirement the Mac meets, as a screen reader says it.</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <extracomment>The status icon of a requirement that does not stop the install but needs a look (FFmpeg not installed, little storage space), as a screen reader says it.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing</source>
        <extracomment>The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader says it.</extracomment>
        <translation>Fehlt</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>Dein Mac ist bereit. Klicke auf „Fortfahren“.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Checking your Mac</source>
        <translation>Dein Mac wird geprüft</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Missing: %1. %2</source>
        <extracomment>Said by a screen reader when the check ends: a requirement the Mac does not meet (%1, its title) and what to know or do about it (%2, a sentence).</extracomment>
        <translation>Fehlt: %1. %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Install Developer Tools</source>
        <translation>Entwicklertools installieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Gleich erscheint ein Fenster von Apple. Klicke auf „Installieren“ und dann auf „Akzeptieren“. Der Download dauert etwa 5 bis 15 Minuten. Lass dieses Fenster offen: Es merkt von selbst, wenn sie fertig sind.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Waiting for the developer tools…</source>
        <translation>Warten auf die Entwicklertools …</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Not known yet</source>
        <translation>Noch unbekannt</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/Sidebar.cpp" line="+50"/>
        <source>Introduction</source>
        <extracomment>The sidebar&apos;s name for the first page, which says what the installer does.</extracomment>
        <translation>Einführung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Requirements</source>
        <extracomment>The sidebar&apos;s name for the page that checks the Mac has what the install needs.</extracomment>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Game</source>
        <extracomment>The sidebar&apos;s name for the page where the user chooses their copy of the game.</extracomment>
        <translation>Dein Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <extracomment>The sidebar&apos;s name for the page of the install&apos;s choices.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <extracomment>The sidebar&apos;s name for the page where the installer builds the game.</extracomment>
        <translation>Bauen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>The sidebar&apos;s name for the last page, shown once the game is installed.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, step %2 of %3</source>
        <translation>%1, Schritt %2 von %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/Spinner.cpp" line="+20"/>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/StepRow.cpp" line="+39"/>
        <source>Waiting</source>
        <extracomment>A step in the progress list that has not started yet, as a screen reader says it.</extracomment>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running</source>
        <extracomment>A step in the progress list that is under way, as a screen reader says it.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>A step in the progress list that is finished (or had nothing to do), as a screen reader says it.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>A step in the progress list that went wrong, as a screen reader says it.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Gestoppt</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/Terminal.cpp" line="+28"/>
        <source>Run %1 --help to see the options.</source>
        <translation>Führe %1 --help aus, um die Optionen zu sehen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This installer runs from the port&apos;s checkout, %1, which is its code folder: --code-folder can&apos;t change it.</source>
        <translation>Dieses Installationsprogramm läuft aus dem Checkout des Ports, %1, und der ist sein Code-Ordner: --code-folder kann ihn nicht ändern.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalCommand.cpp" line="+37"/>
        <source>Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. Without --install, --check, --check-for-updates or --remove it opens the installer&apos;s window.</source>
        <translation>Macht aus deiner Steam-Kopie von Galvorin Everline eine App für Macs mit Apple-Chip. Ohne --install, --check, --check-for-updates oder --remove öffnet es das Fenster des Installationsprogramms.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install the game from the Terminal, without a window.</source>
        <translation>Das Spiel im Terminal installieren, ohne Fenster.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this Mac&apos;s requirements, print them and end.</source>
        <translation>Die Voraussetzungen dieses Mac prüfen, ausgeben und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the port&apos;s origin whether it has a newer version of the installed game, say so and end.</source>
        <translation>Beim Ursprung des Ports nachfragen, ob es eine neuere Version des installierten Spiels gibt, das Ergebnis ausgeben und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move the installed game and its code folder to the Trash, after listing them and asking.</source>
        <translation>Das installierte Spiel und seinen Code-Ordner auflisten, nachfragen und in den Papierkorb legen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --remove: don&apos;t ask.</source>
        <translation>Mit --remove: nicht nachfragen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game to convert: Galvorin3.app, or the folder Steam installed it in. By default the one the last install used, or Steam&apos;s copy.</source>
        <translation>Das Spiel, das umgewandelt wird: Galvorin3.app oder der Ordner, in den Steam es installiert hat. Standardmäßig das der letzten Installation oder die Kopie in Steam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder the port is downloaded and built in. By default the one the last install used.</source>
        <translation>Der Ordner, in den der Port geladen und in dem er gebaut wird. Standardmäßig der der letzten Installation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t install FFmpeg, for the game&apos;s videos, with Homebrew.</source>
        <translation>FFmpeg für die Videos des Spiels nicht mit Homebrew installieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the app in the code folder&apos;s build folder instead of copying it into Applications.</source>
        <translation>Die App im Build-Ordner des Code-Ordners lassen, statt sie in den Ordner „Programme“ zu kopieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rehearse the install on a simulated Mac inside SANDBOX (see ./run).</source>
        <translation>Die Installation auf einem simulierten Mac im Ordner SANDBOX proben (siehe ./run).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose one of --install, --check, --check-for-updates and --remove.</source>
        <translation>Wähle eines von --install, --check, --check-for-updates und --remove.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--yes goes with --remove.</source>
        <translation>--yes gehört zu --remove.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>--%1 goes with --install.</source>
        <translation>--%1 gehört zu --install.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalRun.cpp" line="+38"/>
        <source>Met: %1. %2</source>
        <extracomment>A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).</extracomment>
        <translation>Erfüllt: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: %1. %2</source>
        <extracomment>A requirement the Mac meets only in part, which doesn&apos;t stop the install: its title (%1) and what to know (%2).</extracomment>
        <translation>Hinweis: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing: %1. %2</source>
        <extracomment>A requirement the Mac doesn&apos;t meet: its title (%1) and what to do about it (%2, a sentence).</extracomment>
        <translation>Fehlt: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check: %1. %2</source>
        <extracomment>A requirement whose check couldn&apos;t finish: its title (%1) and what happened (%2, a sentence).</extracomment>
        <translation>Nicht geprüft: %1. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done: %1 (%2)</source>
        <extracomment>A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).</extracomment>
        <translation>Fertig: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1 (%2)</source>
        <extracomment>A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1 (%2)</source>
        <extracomment>A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Gestoppt: %1 (%2)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This Mac doesn&apos;t meet the requirements above yet.</source>
        <translation>Dieser Mac erfüllt die Voraussetzungen oben noch nicht.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>There&apos;s no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.</source>
        <translation>In deinen Steam-Bibliotheken ist keine Kopie von Galvorin Everline. Gib das Spiel mit --game PATH an.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Started: %1</source>
        <extracomment>A step of the install has begun; %1 is its title.</extracomment>
        <translation>Gestartet: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1% · %2</source>
        <extracomment>The install&apos;s progress line: how far it has got (%1 percent), the step that runs (%2, its title) and what that step says (%3).</extracomment>
        <translation>%1 % · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% · %2 · %3</source>
        <translation>%1 % · %2 · %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The install is done: the app is at %1.</source>
        <translation>Die Installation ist fertig: Die App liegt unter %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install is done.</source>
        <translation>Die Installation ist fertig.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>You stopped the install. Run the same command again to pick up where it left off.</source>
        <translation>Du hast die Installation gestoppt. Führe denselben Befehl erneut aus, um dort weiterzumachen, wo sie aufgehört hat.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The whole log is in %1.</source>
        <translation>Das ganze Protokoll steht in %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopping the install… Press Control-C again to end at once.</source>
        <translation>Die Installation wird gestoppt … Drücke erneut Control-C, um sofort zu beenden.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalUpkeep.cpp" line="+26"/>
        <source>Galvorin Everline isn&apos;t installed here yet: install it with --install.</source>
        <translation>Galvorin Everline ist hier noch nicht installiert: Installiere es mit --install.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>These go to the Trash:</source>
        <extracomment>Printed before the list of the items a removal moves to the Trash, one a line.</extracomment>
        <translation>Das kommt in den Papierkorb:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Nothing was moved.</source>
        <translation>Es wurde nichts in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Move them to the Trash? [y/N] </source>
        <extracomment>The question after the list of what goes to the Trash; the answer is typed: y or n.</extracomment>
        <translation>In den Papierkorb legen? [j/N] </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>y yes</source>
        <translation>j ja</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/WelcomePage.cpp" line="+45"/>
        <source>Play Galvorin Everline on your Apple silicon Mac</source>
        <translation>Spiele Galvorin Everline auf deinem Mac mit Apple Silicon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>Die Mac-Version von Galvorin Everline aus dem Jahr 2013 ist eine 32-Bit-App für Intel, und das heutige macOS kann sie nicht mehr öffnen. Dieses Installationsprogramm baut sie neu, damit sie nativ auf deinem Mac läuft. Es erledigt die ganze Arbeit, du beantwortest nur ein paar Fragen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;ll need:</source>
        <translation>Du brauchst:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Galvorin Everline für Mac, installiert über Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internet connection</source>
        <translation>Eine Internetverbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About 4 GB of free storage space</source>
        <translation>Etwa 4&#xa0;GB freien Speicherplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Etwas Zeit. Die erste Installation dauert oft 10 bis 20 Minuten, also lass deinen Mac am Strom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Warum so lange? Dein Mac baut das Spiel aus deiner eigenen Kopie neu. Vom Spiel wird nichts heruntergeladen, deshalb musst du es auch besitzen.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/AppDelegate.cpp" line="+52"/>
        <source>Stop installing?</source>
        <translation>Interrompere l&apos;installazione?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The install isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <extracomment>The installer is still building the game&apos;s app; the game itself is complete.</extracomment>
        <translation>L&apos;installazione non è ancora terminata. Se esci ora, riapri il programma di installazione più tardi: riprenderà da dove si era fermato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Installing</source>
        <translation>Continua a installare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/BottomBar.cpp" line="+26"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+6"/>
        <source>Copy Details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+71"/>
        <source>Copied</source>
        <extracomment>The Copy Details button&apos;s label for a moment after the details went to the clipboard.</extracomment>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/DropZone.cpp" line="+29"/>
        <source>Drag Galvorin3.app here</source>
        <translation>Trascina qui Galvorin3.app</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>or Choose…</source>
        <translation>o scegli…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/FinishPage.cpp" line="+21"/>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline è nella cartella Applicazioni, con il nome %1. Aprilo da lì o da Launchpad quando vuoi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline è pronto. Si trova in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done</source>
        <extracomment>The name a screen reader says for the seal above &quot;All done!&quot;.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play Galvorin Everline</source>
        <translation>Gioca a Galvorin Everline</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Good to know</source>
        <translation>Buono a sapersi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Imposta la risoluzione e lo schermo intero nel menu grafico del gioco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>I controller funzionano: collegane uno prima o durante la partita. Anche i controller Xbox vibrano.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 mostra o nasconde un indicatore delle prestazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>L&apos;app è stata creata dalla tua copia del gioco, quindi è solo per te: per favore non condividerla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All done!</source>
        <translation>Tutto fatto!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GamePage.cpp" line="+34"/>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>In Steam, fai clic destro su Galvorin Everline nella tua libreria, poi su Gestisci e su Sfoglia i file locali. Si apre la cartella che contiene Galvorin3.app. Se il gioco non è ancora installato, installalo prima con Steam su questo Mac.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where does Steam put it?</source>
        <translation>Dove lo mette Steam?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where&apos;s your game?</source>
        <translation>Dov&apos;è il tuo gioco?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>Il programma di installazione cerca Galvorin3.app nelle tue librerie di Steam. Se non l&apos;ha trovato, trascina qui il gioco o la cartella che lo contiene.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Checking the game…</source>
        <translation>Controllo del gioco…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GameResult.cpp" line="+33"/>
        <source>Ready</source>
        <extracomment>The icon beside a copy of the game the port can use, as a screen reader says it.</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>The icon beside a copy of the game the port can&apos;t use, as a screen reader says it.</extracomment>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>GameVerdict</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/GameVerdict.cpp" line="+16"/>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>Non hai il permesso di leggere questa copia del gioco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Questa non è la versione per Mac di Galvorin Everline.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a different version of the game.</source>
        <translation>Questa è un&apos;altra versione del gioco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found it! This is the right version of the game.</source>
        <translation>Trovato! È la versione giusta del gioco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. At the bottom right, click the lock and enter an administrator&apos;s name and password. Under Sharing &amp; Permissions, set your privilege to Read &amp; Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.</source>
        <translation>Il programma Galvorin3 è al suo interno, ma il tuo account non ha il permesso di leggerlo. Nel Finder, seleziona Galvorin3.app e scegli Archivio &gt; Ottieni informazioni. In basso a destra, fai clic sul lucchetto e inserisci il nome e la password di un amministratore, poi in “Condivisione e permessi” imposta il tuo privilegio su “Lettura e scrittura” (o “Sola lettura”) e scegli “Applica agli elementi inclusi” dal menu in basso. Quindi scegli di nuovo il gioco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Non contiene nessun programma Galvorin3. Scegli Galvorin3.app o la cartella in cui Steam l&apos;ha installato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>Il port funziona solo con la versione Steam per Mac (di Movra). Le copie di altri negozi e la versione Windows sono compilazioni diverse. Se Steam mostra un aggiornamento del gioco, lascialo finire e poi scegli di nuovo il gioco.</translation>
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
        <translation>Logo di Galvorin Everline</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="+118"/>
        <source>check mark</source>
        <translation>segno di spunta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cross</source>
        <translation>croce</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning sign</source>
        <translation>segnale di avviso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty circle</source>
        <translation>cerchio vuoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cloud</source>
        <translation>nuvola</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>game controller</source>
        <translation>controller di gioco</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wi-Fi signal</source>
        <translation>segnale Wi-Fi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>internal drive</source>
        <translation>disco interno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>power plug</source>
        <translation>spina di corrente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>thumbs up</source>
        <translation>pollice in su</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chevron pointing right</source>
        <translation>freccia verso destra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chevron pointing down</source>
        <translation>freccia verso il basso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play</source>
        <translation>riproduci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seal with a check mark</source>
        <translation>sigillo con segno di spunta</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Tint.cpp" line="+47"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="-74"/>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>simbolo di arresto</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstallPage.cpp" line="+23"/>
        <source>%1% done</source>
        <translation>%1% completato</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The install stopped</source>
        <translation>L&apos;installazione si è fermata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installing…</source>
        <translation>Installazione in corso…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stopping…</source>
        <translation>Interruzione in corso…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Warning</source>
        <extracomment>The name of the warning sign beside the sentence that says why a step failed.</extracomment>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>Il programma di installazione non è riuscito a scrivere il file di log; l&apos;installazione prosegue senza.</translation>
    </message>
</context>
<context>
    <name>InstalledBox</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstalledBox.cpp" line="+22"/>
        <source>Galvorin Everline is installed</source>
        <extracomment>A heading on the Welcome page of a user who installed the game before.</extracomment>
        <translation>Galvorin Everline è installato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates</source>
        <extracomment>A button: asks the port&apos;s maintainers whether there is a newer version; as macOS apps name it.</extracomment>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove…</source>
        <extracomment>A button that opens a sheet listing what would go to the Trash, to be confirmed there.</extracomment>
        <translation>Rimuovi…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>It&apos;s in your Applications folder. Click Continue to update it and build it again.</source>
        <translation>Si trova nella cartella Applicazioni. Fai clic su Continua per aggiornarlo e ricompilarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It&apos;s in %1. Click Continue to update it and build it again.</source>
        <translation>Si trova in %1. Fai clic su Continua per aggiornarlo e ricompilarlo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+173"/>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>Il disco su cui si trova questa cartella non è collegato. Collegalo o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The build can&apos;t work in a folder whose path has a colon in it. Choose another folder.</source>
        <translation>Non è possibile compilare in una cartella il cui percorso contenga i due punti. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a file with that name.</source>
        <translation>Esiste già un file con quel nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>Questa cartella contiene già altri elementi. Scegli una cartella vuota o una nuova.</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The build can&apos;t work in a folder whose path has spaces in it. Choose another folder.</source>
        <translation>Non è possibile compilare in una cartella il cui percorso contenga spazi. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.cpp" line="+16"/>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>Mancano gli strumenti per sviluppatori di Apple. Torna a “Requisiti” e installali.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+22"/>
        <source>Homebrew isn&apos;t installed</source>
        <translation>Homebrew non è installato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Already installed</source>
        <translation>Già installato</translation>
    </message>
    <message numerus="yes">
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.cpp" line="+55"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 di %n file</numerusform>
            <numerusform>%1 di %n file</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="+93"/>
        <source>Already converted from this copy of the game</source>
        <translation>Già convertito da questa copia del gioco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About a minute</source>
        <translation>Circa un minuto</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Download del port”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="+58"/>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Download del resto del port”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Preparazione degli strumenti di compilazione”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;install FFmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Installazione di FFmpeg, per i video”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Collegamento al gioco”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Conversione del gioco”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="+18"/>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Compilazione del gioco (il passaggio più lungo)”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Creazione dell&apos;app”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;put it in your Applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Qualcosa è andato storto durante il passaggio “Aggiunta alla cartella Applicazioni”. Fai clic su “Riprova”. Se l&apos;errore si ripete, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="+44"/>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Impossibile connettersi a internet. Controlla il Wi-Fi, poi fai clic su “Riprova”.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>Il tuo Mac ha esaurito lo spazio di archiviazione. Libera un po&apos; di spazio (circa 4&#xa0;GB), poi fai clic su “Riprova”.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>Gli strumenti per sviluppatori di Apple non funzionano. Torna a “Requisiti” e installali di nuovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>La tua copia del gioco è una versione diversa da quella per cui è stato fatto questo port. Torna a “Il tuo gioco” e scegli la copia Steam di Galvorin Everline per Mac.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="-35"/>
        <source>Downloading the port: %1%</source>
        <translation>Download del port: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the game engine: %1%</source>
        <translation>Download del motore di gioco: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the port: %1%</source>
        <translation>Estrazione del port: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the game engine: %1%</source>
        <translation>Estrazione del motore di gioco: %1%</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Questa cartella si trova dentro un altro progetto git, quindi il programma di installazione non la modificherà. Scegli una cartella vuota o una nuova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>Questa cartella contiene i file del port ma non la loro cronologia git, quindi il programma di installazione non può aggiornarli. Scegli una cartella vuota o una nuova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>Non è possibile leggere la cronologia git di questa cartella, quindi il programma di installazione non può aggiornarla. Scegli una cartella vuota o una nuova.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Download the rest of the port</source>
        <extracomment>The download step&apos;s title, in the progress list, when the folder already holds part of the port.</extracomment>
        <translation>Download del resto del port</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="-3"/>
        <source>Download the port</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Download del port</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="-3"/>
        <source>Set up the build tools</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Preparazione degli strumenti di compilazione</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="-3"/>
        <source>Install FFmpeg, for the videos</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Installazione di FFmpeg, per i video</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="-2"/>
        <source>Connect to your game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Collegamento al gioco</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="-2"/>
        <source>Convert the game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Conversione del gioco</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="-3"/>
        <source>Build the game (the longest step)</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Compilazione del gioco (il passaggio più lungo)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="-2"/>
        <source>Make the app</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Creazione dell&apos;app</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="-2"/>
        <source>Put it in your Applications folder</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user. Here &quot;it&quot; is the game&apos;s app the installer made.</extracomment>
        <translation>Aggiunta alla cartella Applicazioni</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+83"/>
        <source>Another installer is working in this folder.</source>
        <translation>Un altro programma di installazione sta già lavorando in questa cartella.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstallRun.h" line="+39"/>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Hai interrotto l&apos;installazione. Fai clic su “Riprova” per riprendere da dove si era fermata.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Choices.cpp" line="+107"/>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Scegli Galvorin3.app, il gioco installato da Steam (o la cartella che lo contiene).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Choose</source>
        <extracomment>The button of the Finder&apos;s open panel that takes the selected item.</extracomment>
        <translation>Scegli</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Scegli dove mettere il codice del port. Al suo interno verrà creata una cartella chiamata galvorin-everline-recomp.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+26"/>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Questo non è il percorso completo di una cartella: deve iniziare con /. Scegli di nuovo la cartella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Un nome in questo percorso è più lungo di quanto il disco consenta. Scegli un nome più corto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Questo percorso passa per un collegamento che non porta da nessuna parte. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+37"/>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Una parte di questo percorso è un file, non una cartella. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Il programma di installazione non può creare una cartella lì. Scegli una cartella che puoi modificare, per esempio una nella tua cartella Inizio.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.cpp" line="+73"/>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>Non è stato possibile spostare nel Cestino la copia precedente dell&apos;app. Spostala tu nel Cestino, poi fai clic su “Riprova”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="-71"/>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>Il gioco è cambiato mentre veniva convertito; forse Steam lo sta aggiornando. Lascia che Steam finisca, poi fai clic su “Riprova”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-8"/>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>La licenza di Apple per gli strumenti per sviluppatori non è ancora stata accettata. Apri Xcode una volta e accettala, oppure esegui “sudo xcodebuild -license accept” in Terminale, poi fai clic su “Riprova”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.cpp" line="+30"/>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>L&apos;app è stata creata, ma macOS non accetta la sua firma, quindi non si aprirebbe. Fai clic su “Riprova”. Se non funziona di nuovo, fai clic su “Copia dettagli” e inviali a chi ti sta aiutando, oppure pubblicali in una issue sulla pagina GitHub del progetto.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+20"/>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Pacchetti Homebrew installati: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Download dei pacchetti Homebrew in corso…</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+13"/>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>Questo percorso contiene un carattere che nessun nome di file può contenere. Scegli di nuovo la cartella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Questo percorso è più lungo di quanto il Mac consenta. Scegli una cartella con un percorso più breve.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it. Choose another folder.</source>
        <translation>La compilazione non può funzionare in una cartella il cui percorso contiene una tabulazione o un a capo. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-14"/>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>Il port non si trova al suo indirizzo: potrebbe essere stato spostato o reso privato. Cerca novità sulla pagina GitHub del progetto o chiedi a chi ti sta aiutando, quindi fai clic su Riprova.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+3"/>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Il programma di installazione non può tenere lontani altri programmi di installazione da questa cartella, perché non può scrivere accanto a essa né nella tua cartella Libreria. Scegli una cartella che puoi modificare, ad esempio una nella tua cartella Inizio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>Il programma di installazione non userà questo file di blocco, perché non è un normale file tuo. Eliminalo, quindi fai clic su Riprova:</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstalledGame.cpp" line="+43"/>
        <source>Checking for updates…</source>
        <translation>Verifica degli aggiornamenti…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An update is available</source>
        <extracomment>The answer of Check for Updates: the port has a newer version than the one installed.</extracomment>
        <translation>È disponibile un aggiornamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the latest version</source>
        <extracomment>The answer of Check for Updates.</extracomment>
        <translation>Hai la versione più recente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check for updates. Check your internet connection.</source>
        <translation>Impossibile verificare gli aggiornamenti. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The code folder stays: it has changes of your own.</source>
        <translation>La cartella del codice viene conservata: contiene modifiche tue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it has commits of your own.</source>
        <translation>La cartella del codice viene conservata: contiene commit tuoi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it isn&apos;t the port&apos;s code.</source>
        <translation>La cartella del codice viene conservata: non è il codice del port.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: the installer couldn&apos;t check it for changes of your own.</source>
        <translation>La cartella del codice viene conservata: il programma di installazione non ha potuto verificare se contiene modifiche tue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder stays: this installer runs from it.</source>
        <translation>La cartella del codice viene conservata: questo programma di installazione viene eseguito da lì.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The app %1 (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the app&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>L’app %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder %1, with its build (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the folder&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>La cartella del codice %1, con la sua compilazione (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.</source>
        <translation>Galvorin Everline è stato spostato nel Cestino. La tua copia del gioco su Steam è rimasta com’era.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t be moved to the Trash. Try again, or move it to the Trash in the Finder.</source>
        <translation>Impossibile spostare %1 nel Cestino. Riprova, oppure spostalo nel Cestino dal Finder.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/LogView.cpp" line="+49"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/MainWindow.cpp" line="+26"/>
        <source>Galvorin Everline for Apple silicon (rehearsal)</source>
        <translation>Galvorin Everline per Apple silicon (prova)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvorin Everline for Apple silicon</source>
        <translation>Galvorin Everline per Apple silicon</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/OptionsPage.cpp" line="+35"/>
        <source>Put the game in my Applications folder</source>
        <translation>Metti il gioco nella mia cartella Applicazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>Così puoi aprirlo da Launchpad o dalla cartella Applicazioni, come qualsiasi app.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>Installa FFmpeg, per vedere i video del gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Aggiunge FFmpeg con Homebrew. Senza FFmpeg, i video restano neri e muti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Converti di nuovo il gioco, anche se è già stato convertito</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Code folder</source>
        <translation>Cartella del codice</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ready to install</source>
        <translation>Pronto per l&apos;installazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Fai clic su Installa per iniziare. Nel frattempo puoi usare il Mac per altro.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Use This Folder</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Può andare invece in %1, il cui percorso non contiene spazi.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/ProgressBar.cpp" line="+15"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>RemovalSheet</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RemovalSheet.cpp" line="+19"/>
        <source>Looking at what goes to the Trash…</source>
        <translation>Verifica di cosa andrà nel Cestino…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <extracomment>The sheet&apos;s button that closes it and moves nothing.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Trash</source>
        <extracomment>The sheet&apos;s button that moves the listed items to the Trash; the Finder&apos;s own command name.</extracomment>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Galvorin Everline</source>
        <translation>Rimuovi Galvorin Everline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move Galvorin Everline to the Trash?</source>
        <translation>Spostare Galvorin Everline nel Cestino?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your copy of the game in Steam isn&apos;t touched. The Trash keeps what goes there until you empty it.</source>
        <translation>La tua copia del gioco su Steam non viene toccata. Il Cestino conserva ciò che contiene finché non lo svuoti.</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/Requirements.cpp" line="+41"/>
        <source>A Mac with an Apple chip</source>
        <translation>Un Mac con chip Apple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours has one.</source>
        <translation>Il tuo ce l&apos;ha.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Spiacenti: funziona solo sui Mac con chip Apple (M1 o successivi).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma o successivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This isn&apos;t macOS.</source>
        <translation>Questo non è macOS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1.</source>
        <translation>Hai macOS %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>Hai macOS %1. Aggiornalo in Impostazioni di Sistema, Generali, Aggiornamento Software.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Apple&apos;s developer tools</source>
        <translation>Strumenti per sviluppatori di Apple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Installati. Il Mac li usa per compilare il gioco.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Gratuiti, da Apple. Il Mac li usa per compilare il gioco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg, per i video del gioco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed.</source>
        <translation>Installato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Non ancora installato. Il programma di installazione può aggiungerlo con Homebrew (un&apos;opzione in una pagina successiva). Senza FFmpeg il gioco funziona, ma i video restano neri e muti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Non installato. Senza FFmpeg il gioco funziona, ma i video restano neri e muti. È facoltativo: per aggiungerlo, installa Homebrew da %1, poi riapri questo programma di installazione.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storage space</source>
        <translation>Spazio di archiviazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Solo %1&#xa0;GB liberi. Servono circa 4&#xa0;GB: elimina prima qualcosa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 GB free. Enough.</source>
        <translation>%1&#xa0;GB liberi. Bastano.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Installati, ma la loro licenza Apple non è ancora stata accettata. Apri Xcode una volta e accettala, oppure esegui “sudo xcodebuild -license accept” in Terminale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>Il controllo non è riuscito a finire. Verrà ripetuto tra un attimo.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RequirementsPage.cpp" line="+34"/>
        <source>Ready</source>
        <extracomment>The status icon of a requirement the Mac meets, as a screen reader says it.</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <extracomment>The status icon of a requirement that does not stop the install but needs a look (FFmpeg not installed, little storage space), as a screen reader says it.</extracomment>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing</source>
        <extracomment>The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader says it.</extracomment>
        <translation>Manca</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Checking…</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>Il tuo Mac è pronto. Fai clic su Continua.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Checking your Mac</source>
        <translation>Controllo del Mac</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Missing: %1. %2</source>
        <extracomment>Said by a screen reader when the check ends: a requirement the Mac does not meet (%1, its title) and what to know or do about it (%2, a sentence).</extracomment>
        <translation>Manca: %1. %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Install Developer Tools</source>
        <translation>Installa strumenti per sviluppatori</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Dovrebbe apparire una finestra di Apple. Fai clic su Installa, poi su Accetta. Il download richiede circa 5-15 minuti. Lascia aperta questa finestra: rileverà da sola quando saranno installati.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Waiting for the developer tools…</source>
        <translation>In attesa degli strumenti per sviluppatori…</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Not known yet</source>
        <translation>Non ancora noto</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/Sidebar.cpp" line="+50"/>
        <source>Introduction</source>
        <extracomment>The sidebar&apos;s name for the first page, which says what the installer does.</extracomment>
        <translation>Introduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Requirements</source>
        <extracomment>The sidebar&apos;s name for the page that checks the Mac has what the install needs.</extracomment>
        <translation>Requisiti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Game</source>
        <extracomment>The sidebar&apos;s name for the page where the user chooses their copy of the game.</extracomment>
        <translation>Il tuo gioco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <extracomment>The sidebar&apos;s name for the page of the install&apos;s choices.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <extracomment>The sidebar&apos;s name for the page where the installer builds the game.</extracomment>
        <translation>Compilazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>The sidebar&apos;s name for the last page, shown once the game is installed.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, step %2 of %3</source>
        <translation>%1, passaggio %2 di %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/Spinner.cpp" line="+20"/>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/StepRow.cpp" line="+39"/>
        <source>Waiting</source>
        <extracomment>A step in the progress list that has not started yet, as a screen reader says it.</extracomment>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running</source>
        <extracomment>A step in the progress list that is under way, as a screen reader says it.</extracomment>
        <translation>In corso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>A step in the progress list that is finished (or had nothing to do), as a screen reader says it.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>A step in the progress list that went wrong, as a screen reader says it.</extracomment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Interrotto</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/Terminal.cpp" line="+28"/>
        <source>Run %1 --help to see the options.</source>
        <translation>Esegui %1 --help per vedere le opzioni.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This installer runs from the port&apos;s checkout, %1, which is its code folder: --code-folder can&apos;t change it.</source>
        <translation>Questo programma di installazione è eseguito dal checkout del port, %1, che è la sua cartella del codice: --code-folder non può cambiarla.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalCommand.cpp" line="+37"/>
        <source>Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. Without --install, --check, --check-for-updates or --remove it opens the installer&apos;s window.</source>
        <translation>Trasforma la tua copia Steam di Galvorin Everline in un’app per i Mac con chip Apple. Senza --install, --check, --check-for-updates o --remove apre la finestra del programma di installazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install the game from the Terminal, without a window.</source>
        <translation>Installa il gioco dal Terminale, senza finestra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this Mac&apos;s requirements, print them and end.</source>
        <translation>Verifica i requisiti di questo Mac, li mostra e termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the port&apos;s origin whether it has a newer version of the installed game, say so and end.</source>
        <translation>Chiede all’origine del port se ha una versione più recente del gioco installato, lo indica e termina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move the installed game and its code folder to the Trash, after listing them and asking.</source>
        <translation>Sposta nel Cestino il gioco installato e la sua cartella del codice, dopo averli elencati e aver chiesto conferma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --remove: don&apos;t ask.</source>
        <translation>Con --remove: non chiede conferma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game to convert: Galvorin3.app, or the folder Steam installed it in. By default the one the last install used, or Steam&apos;s copy.</source>
        <translation>Il gioco da convertire: Galvorin3.app, o la cartella in cui Steam l’ha installato. Di norma quello dell’ultima installazione, o la copia di Steam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder the port is downloaded and built in. By default the one the last install used.</source>
        <translation>La cartella in cui il port viene scaricato e compilato. Di norma quella dell’ultima installazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t install FFmpeg, for the game&apos;s videos, with Homebrew.</source>
        <translation>Non installare FFmpeg, per i video del gioco, con Homebrew.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the app in the code folder&apos;s build folder instead of copying it into Applications.</source>
        <translation>Lascia l’app nella cartella di compilazione della cartella del codice invece di copiarla in Applicazioni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rehearse the install on a simulated Mac inside SANDBOX (see ./run).</source>
        <translation>Prova l’installazione su un Mac simulato dentro SANDBOX (vedi ./run).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose one of --install, --check, --check-for-updates and --remove.</source>
        <translation>Scegli una tra --install, --check, --check-for-updates e --remove.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--yes goes with --remove.</source>
        <translation>--yes va usato con --remove.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>--%1 goes with --install.</source>
        <translation>--%1 va usato con --install.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalRun.cpp" line="+38"/>
        <source>Met: %1. %2</source>
        <extracomment>A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).</extracomment>
        <translation>Soddisfatto: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: %1. %2</source>
        <extracomment>A requirement the Mac meets only in part, which doesn&apos;t stop the install: its title (%1) and what to know (%2).</extracomment>
        <translation>Avviso: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing: %1. %2</source>
        <extracomment>A requirement the Mac doesn&apos;t meet: its title (%1) and what to do about it (%2, a sentence).</extracomment>
        <translation>Manca: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check: %1. %2</source>
        <extracomment>A requirement whose check couldn&apos;t finish: its title (%1) and what happened (%2, a sentence).</extracomment>
        <translation>Verifica non riuscita: %1. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done: %1 (%2)</source>
        <extracomment>A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).</extracomment>
        <translation>Fatto: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1 (%2)</source>
        <extracomment>A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Non riuscito: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1 (%2)</source>
        <extracomment>A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Interrotto: %1 (%2)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This Mac doesn&apos;t meet the requirements above yet.</source>
        <translation>Questo Mac non soddisfa ancora i requisiti qui sopra.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>There&apos;s no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.</source>
        <translation>Nelle tue librerie di Steam non c’è una copia di Galvorin Everline. Indica il gioco con --game PATH.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Started: %1</source>
        <extracomment>A step of the install has begun; %1 is its title.</extracomment>
        <translation>Avviato: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1% · %2</source>
        <extracomment>The install&apos;s progress line: how far it has got (%1 percent), the step that runs (%2, its title) and what that step says (%3).</extracomment>
        <translation>%1% · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% · %2 · %3</source>
        <translation>%1% · %2 · %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The install is done: the app is at %1.</source>
        <translation>L’installazione è terminata: l’app si trova in %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install is done.</source>
        <translation>L’installazione è terminata.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>You stopped the install. Run the same command again to pick up where it left off.</source>
        <translation>Hai interrotto l’installazione. Esegui di nuovo lo stesso comando per riprendere da dove si era fermata.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The whole log is in %1.</source>
        <translation>Il registro completo si trova in %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopping the install… Press Control-C again to end at once.</source>
        <translation>Interruzione dell’installazione… Premi di nuovo Control-C per terminare subito.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalUpkeep.cpp" line="+26"/>
        <source>Galvorin Everline isn&apos;t installed here yet: install it with --install.</source>
        <translation>Galvorin Everline non è ancora installato qui: installalo con --install.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>These go to the Trash:</source>
        <extracomment>Printed before the list of the items a removal moves to the Trash, one a line.</extracomment>
        <translation>Andrà nel Cestino:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Nothing was moved.</source>
        <translation>Non è stato spostato nulla.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Move them to the Trash? [y/N] </source>
        <extracomment>The question after the list of what goes to the Trash; the answer is typed: y or n.</extracomment>
        <translation>Spostarli nel Cestino? [s/N] </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>y yes</source>
        <translation>s sì si</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/WelcomePage.cpp" line="+45"/>
        <source>Play Galvorin Everline on your Apple silicon Mac</source>
        <translation>Gioca a Galvorin Everline sul tuo Mac con Apple silicon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>La versione per Mac di Galvorin Everline del 2013 è un&apos;app Intel a 32 bit, e il macOS di oggi non riesce ad aprirla. Questo programma di installazione la ricompila perché funzioni in modo nativo sul tuo Mac. Fa tutto il lavoro: tu rispondi solo a qualche domanda.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;ll need:</source>
        <translation>Ti servono:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Galvorin Everline per Mac, installato tramite Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internet connection</source>
        <translation>Una connessione a internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About 4 GB of free storage space</source>
        <translation>Circa 4&#xa0;GB di spazio di archiviazione libero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Un po&apos; di tempo. La prima installazione richiede spesso da 10 a 20 minuti, quindi tieni il Mac collegato alla corrente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Perché ci vuole tanto? Il tuo Mac ricompila il gioco dalla tua copia. Non viene scaricato nulla del gioco, ed è anche per questo che devi possederlo.</translation>
    </message>
</context>
</TS>

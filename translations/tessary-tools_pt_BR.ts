<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>PassPrinter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>não é possível iniciar uma página</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>nenhum passe para imprimir</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>nenhum problema encontrado</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 erro</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erros</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 aviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 observação</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 observações</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>nenhum pacote de passe para verificar</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>um arquivo CA foi informado, mas a verificação da cadeia está desativada</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>não pode ser usado como arquivo CA: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>A imagem %1 não pode ser decodificada</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Imagem %1 não decodificada: as imagens decodificadas deste arquivo excedem %2 megapixels</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Parado após %1; o restante não é lido</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>nenhum objeto %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 ausente</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 não é do tipo %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 não é %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>nenhum passe tem data relevante; nenhum calendário gravado</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Grava um documento JSON em vez de texto: um objeto para um arquivo, um array para vários.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Grava um arquivo iCalendar em vez de texto: um evento por passe que tenha data relevante, para um aplicativo de calendário importar.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Lê os passes como um usuário do idioma &lt;tag&gt; (como de ou pt-BR) os leria: traduções e formatos de data.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Mostra apenas o item &lt;name&gt; de um conjunto.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Grava as imagens de cada passe como arquivos PNG em &lt;dir&gt;; o item n de um conjunto vai para &lt;dir&gt;/n e, com vários arquivos, o arquivo k para &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Proporção de pixels do dispositivo das imagens mostradas e gravadas, um número inteiro de 1 a %1 (padrão 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Verifica cada pacote como um app de carteira faria e lista cada problema encontrado; sai com 1 quando um pacote tem um erro.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Com --check, verifica a cadeia de certificados do signatário com os certificados PEM em &lt;file&gt; em vez do certificado raiz da Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Com --check, não verifica a cadeia de certificados do signatário; uma observação informa isso.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Mostra também o token de autenticação, que permite a qualquer pessoa que o tenha consultar o serviço web do passe.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Tente “tessary-info --help” para mais informações.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (biblioteca Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio requer um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: código de idioma desconhecido “%1”</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json e --ics não podem ser combinados</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member requer um nome</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca requer --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check requer --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca e --no-chain-check são mutuamente exclusivos</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Nenhum arquivo informado</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Mostra o conteúdo de passes do Apple Wallet e de conjuntos de passes.

Status de saída: 0 quando todos os arquivos foram lidos (com --check: nenhum pacote tem erro), 1 quando pelo menos um não pôde ser lido, 2 para uso incorreto.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>Os arquivos .pkpass ou conjuntos .pkpasses a ler.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Conjunto com %1 itens</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Não lido até o fim</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Tipo de transporte</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Não %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Campos de informações adicionais</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>a ser anunciado</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Local do evento</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Ação em destaque</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Texto do logotipo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Identificador do tipo de passe</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Identificador de agrupamento</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Data relevante</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>URL do serviço web</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>URL de atualização</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Token de autenticação</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Campos de cabeçalho</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Campos principais</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Campos secundários</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Campos auxiliares</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Campos do verso</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texto alternativo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Cor do primeiro plano</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Cor do rótulo</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Esquemas de estilo preferidos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Texto relevante</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Distância máxima</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fileira</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Corredor</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 gravado (%2×%3, fator %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Lembra dos passes do Apple Wallet quando chega a hora deles.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Guardar os lembretes enviados em &lt;arquivo&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Abrir um passe com &lt;programa&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>A pasta de passes a observar; sem ela, a carteira do visualizador.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: não é possível observar %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Tente “tessary-update --help” para mais informações.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Atualiza arquivos de passes do Apple Wallet no próprio lugar, pelos serviços web de seus emissores.

Status de saída: 0 quando todos os arquivos foram atualizados, já estavam atualizados ou não têm serviço web, 1 quando pelo menos uma atualização falhou, 2 para uso incorreto.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Consultar os serviços web, mas não alterar nenhum arquivo.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Manter cada arquivo substituído como FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Confiar também nos certificados em FILE (PEM), além dos do sistema.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Informar ao serviço web do emissor as atualizações que falharam, como fazem os apps de carteira.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>Os arquivos .pkpass a atualizar.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>nenhum arquivo de passe informado</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>nenhum certificado em </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: seria atualizado</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: atualizado</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: já atualizado</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: ignorado: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>não é possível criar a janela: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>carregar os arquivos demorou demais</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>não há passe %1; os arquivos contêm %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>desenhar o passe demorou demais</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Carteira</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Nenhum passe da carteira tem um serviço web do qual possa ser atualizado.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Já atualizado</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 passe está atualizado.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 passes estão atualizados.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Pedir ao emissor uma versão mais recente deste passe</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Atualizar tudo</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 está na lixeira.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Carteira – Tessary</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Nenhum passe contém “%1”.</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Ainda não há passes. Arraste arquivos .pkpass para cá para adicioná-los.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de calendário (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>Mover o conjunto %1 para a lixeira? Este passe é um dos passes dele, e todos os passes nele vão junto.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Substituir o passe?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>A carteira já contém outra cópia de “%1” (%2). Substituí-la pela de %3? A cópia mais antiga vai para a lixeira.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Mover %1 para a lixeira?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>A carteira não cabe em um pacote: %1 arquivos em %2 pacotes numerados, a partir de %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 arquivo exportado para %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 arquivos exportados para %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>Imprimindo %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Salvando %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Exportar carteira…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Backup da carteira</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Exportar carteira</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Pacotes de passes (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Uma página para cada passe de %1, em:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Nenhuma impressora está configurada. Salve as páginas como arquivo PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, não foi possível carregar: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>anulado</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirado</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: apenas arquivos locais podem ser gravados</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Falha na impressão.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Falha na impressão: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Grava uma imagem PNG da frente de um passe que cabe em um quadrado do tamanho informado.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Maior lado da imagem, em pixels.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Um arquivo .pkpass ou .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>O arquivo PNG a gravar.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>o tamanho deve ser de 1 a 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>requer um arquivo de entrada e um de saída</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: não é um passe</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: não é possível gravar a imagem: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Mostra passes do Apple Wallet e conjuntos de passes.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Renderizar fora da tela e gravar a imagem em &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Mostrar o verso do passe.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Começar pelo passe &lt;n&gt; (1 é o primeiro) dos arquivos.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Copiar os arquivos para a pasta da carteira e mostrá-la.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Ao atualizar passes, confiar também nos certificados em &lt;file&gt; (PEM), além dos do sistema.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Um arquivo .pkpass ou .pkpasses, ou uma pasta com esses arquivos, a ser mostrado como carteira; sem ele, a carteira na pasta de dados do usuário.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member requer um número a partir de 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import requer os arquivos a adicionar</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>nenhum certificado em %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: não é possível gravar a imagem</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Mostra só o código de barras do passe, grande o bastante para ser lido.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 arquivos não cabem em um pacote; estão em %2 pacotes numerados:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 arquivo gravado em %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 arquivos gravados em %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>nenhuma impressora está configurada</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: impressora inexistente</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Gravar a carteira, ou os arquivos e pastas indicados, como estão no pacote &lt;file&gt;, para restaurar com --import; uma carteira maior vai em pacotes numerados.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Gravar os passes dos arquivos no arquivo PDF &lt;file&gt;, um por página.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Imprimir os passes dos arquivos, um por página, na impressora padrão.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Com --print, imprimir na impressora &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf e --print precisam dos arquivos a imprimir e não se combinam com nenhuma outra de --pdf, --print, --import, --export e --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export não se combina com --import nem com --screenshot</translation>
    </message>
    <message>
        <source>Keys:
  Left, Right, Home, End  the previous, next, first or last pass
  Up, Down                the previous or next pass of a wallet&apos;s list
  Enter                   turn the pass; in a wallet, go to the pass&apos;s controls
  F, Space                turn the pass over
  B                       show the barcode alone, large enough to scan
  Delete                  move the wallet&apos;s pass to the trash, after a question
  Ctrl+F                  search the wallet; Escape empties the search
  Ctrl+P                  print the wallet&apos;s pass
  F5, Ctrl+R              update the wallet&apos;s pass from its issuer
  Tab, Shift+Tab          the next or previous control; Space or Enter presses it
  Escape                  close the barcode, show the front, back to the list; quit
  Ctrl+Q                  quit</source>
        <translation>Teclas:
  Esquerda, Direita, Home, End  o passe anterior, seguinte, primeiro ou último
  Cima, Baixo                   o passe anterior ou seguinte da lista de uma carteira
  Enter                         virar o passe; numa carteira, ir aos controles do passe
  F, Espaço                     virar o passe
  B                             mostrar só o código de barras, grande o bastante para ser lido
  Delete                        mover o passe da carteira para a lixeira, após uma pergunta
  Ctrl+F                        pesquisar na carteira; Esc limpa a pesquisa
  Ctrl+P                        imprimir o passe da carteira
  F5, Ctrl+R                    atualizar o passe da carteira junto ao emissor
  Tab, Shift+Tab                o controle seguinte ou anterior; Espaço ou Enter o pressiona
  Esc                           fechar o código de barras, mostrar a frente, voltar à lista; sair
  Ctrl+Q                        sair</translation>
    </message>
</context>
</TS>

-- Commercial invoices of the demo: the standing invoice details of four
-- customers at SL, the plant's shipping-mark texts, the ZEZO payment clause,
-- the manufacturing invoice's seller, and an invoice number on the lines of
-- the week's first advice (its notice's customer ZEZO), generated.

insert into tbl_inv_cust (seq, cust, tplant, addr, memo1, payterm, incoterm, country, spmarks, lport, dport)
  values (1, 'ZEZO', 'SL', 'ZEZO Textilhandel GmbH' || ascii_char(10) || 'Hafenstrasse 12' || ascii_char(10) || '20457 Hamburg, Germany',
          'Notify: ZEZO Logistics, Hamburg', 'T/T 60 days after B/L', 'FOB Shenzhen', 'CHINA',
          'ZEZO' || ascii_char(10) || 'ORDER NO.:' || ascii_char(10) || 'C/NO.: 1-UP', 'Shenzhen', 'Hamburg');
insert into tbl_inv_cust (seq, cust, tplant, addr, memo1, payterm, incoterm, country, spmarks, lport, dport)
  values (2, 'DIRI', 'SL', 'DIRI Retail Ltd.' || ascii_char(10) || '1 Market Street, Leeds, UK', NULL,
          'L/C at sight', 'FOB Hong Kong', 'CHINA', 'DIRI' || ascii_char(10) || 'PO#:', 'Hong Kong', 'Felixstowe');
insert into tbl_inv_cust (seq, cust, tplant, addr, memo1, payterm, incoterm, country, spmarks, lport, dport)
  values (3, 'DORU', 'SL', 'DORU Apparel Inc.' || ascii_char(10) || '500 Fashion Ave, New York, USA', NULL,
          'O/A 45 days', 'FOB Shenzhen', 'CHINA', 'DORU' || ascii_char(10) || 'ART. NO.:', 'Shenzhen', 'Los Angeles');
insert into tbl_inv_cust (seq, cust, tplant, addr, memo1, payterm, incoterm, country, spmarks, lport, dport)
  values (4, 'ZORO', 'SL', 'ZORO Brands S.A.' || ascii_char(10) || 'Calle Mayor 8, Madrid, Spain', 'Notify: ZORO Madrid',
          'T/T 30 days', 'FCA Hong Kong', 'CHINA', 'ZORO' || ascii_char(10) || 'SEASON:', 'Hong Kong', 'Valencia');

insert into tbl_inv_cust1 (tplant, spl, spm1)
  values ('SL', 'Z1', 'ZEZO' || ascii_char(10) || 'ORDER NO.:' || ascii_char(10) || 'ITEM NO.:' || ascii_char(10) || 'C/NO.: 1-UP' || ascii_char(10) || 'MADE IN CHINA');
insert into tbl_inv_cust1 (tplant, spl, spm1)
  values ('SL', 'Z2', 'ZEZO HAMBURG' || ascii_char(10) || 'COLOUR:' || ascii_char(10) || 'QTY: PCS');

insert into tbl_inv_cust2 (rmks)
  values ('Payment of this invoice is assigned to Quorin Garments Limited, account 012-345-678901-2, '
          || 'Bank of the Harbour, Hong Kong. Please pay only to this account.');

insert into tbl_kesto_inv_quorin (title001, title002)
  values ('QUORIN MANUFACTURING (SHENZHEN) CO., LTD.', 'Industrial Road 3, Bao''an District, Shenzhen, China');

SET TERM ^ ;
execute block
as
declare variable shpno varchar(20);
declare variable nseq integer;
begin
  select first 1 a.shpno, a.seq from tbl_kesto_shpadvice2 a join tbl_kesto_shpadvice1 h
      on h.tplant = a.tplant and h.shpno = a.shpno
    where a.tplant = 'SL' order by h.seq, a.sseq
    into :shpno, :nseq;
  if (shpno is null) then
    exit;
  update tbl_kesto_m set customer = 'ZEZO' where seq = :nseq and customer is null;
  update tbl_kesto_shpadvice2 set inv = 'SLINV-0001', curn40 = coalesce(curn40, 'USD')
    where tplant = 'SL' and shpno = :shpno;
  execute procedure sp_kesto_geninv('SL', 'SLINV-0001', 'ZEZO');
  update tbl_kesto_inv set invmarks = 'WE HEREBY CERTIFY THAT THE GOODS ARE OF CHINESE ORIGIN.'
    where tplant = 'SL' and inv = 'SLINV-0001';
end^
SET TERM ; ^
